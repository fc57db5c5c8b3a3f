#include "print/printer.h"
#include "print/worksheet_layout.h"
#include "view/rendo_view.h"

void CRendoView::OnFilePrint() {
  if (!IsSetLoaded()) return;
  Printer& printer = m_services.printer;
  if (!printer.ShowPrintDialog()) return;
  if (!printer.StartDoc()) {
    m_services.messageBox.Show(printer.FailureText());
    return;
  }
  const std::vector<WorksheetPage> pages = LayOutWorksheet(
      m_document, printer.LineHeight(), {printer.PageWidth(), printer.PageHeight()}, printer);
  for (const WorksheetPage& page : pages) {
    printer.StartPage();
    for (const Placement& text : page) printer.TextOut(text.x, text.y, text.text);
    printer.EndPage();
  }
  printer.EndDoc();
}
