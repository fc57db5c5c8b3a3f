/*
 * Starts the job, lays out the whole worksheet with the printer's own measures, then sends it page
 * by page. The layout follows StartDoc because ModulePrinter can answer for sizes only when its
 * printer exists.
 */
#include "print/worksheet_job.h"

#include "print/worksheet_layout.h"

int PrintWorksheet(const CRendoDoc& doc, Printer& printer, const ReadingDictionary* guesses) {
  if (!printer.StartDoc(doc.m_strTitle)) return -1;
  const std::vector<WorksheetPage> pages = LayOutWorksheet(
      doc, printer.LineHeight(), {printer.PageWidth(), printer.PageHeight()}, printer, printer,
      {printer.PrintsReadings(), printer.ScalePercent(), guesses});
  for (const WorksheetPage& page : pages) {
    printer.StartPage();
    for (const Placement& text : page) {
      if (text.reading) {
        printer.ReadingOut(text.x, text.y, text.text, text.guessed);
      } else {
        printer.TextOut(text.x, text.y, text.text);
      }
    }
    printer.EndPage();
  }
  // A job that fails to finish gives -1 even though its pages were sent.
  if (!printer.EndDoc()) return -1;
  return static_cast<int>(pages.size());
}
