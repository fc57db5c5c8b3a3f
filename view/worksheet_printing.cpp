/*
 * Prints the loaded set once the print dialog is accepted; a negative result shows the printer's
 * failure text.
 */
#include "print/printer.h"
#include "print/worksheet_job.h"
#include "view/rendo_view.h"

void CRendoView::OnFilePrint() {
  if (!IsSetLoaded()) return;
  Printer& printer = m_services.printer;
  if (!printer.ShowPrintDialog()) return;
  if (PrintWorksheet(m_document, printer, m_guesses) < 0) {
    m_services.messageBox.Show(printer.FailureText());
  }
}
