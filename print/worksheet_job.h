#pragma once

#include "doc/rendo_doc.h"
#include "print/printer.h"

// Prints the set as a worksheet on a printer already chosen: the layout's pages, one by
// one, under the set's title. The number of pages, or -1 when the job cannot start or
// cannot be finished.
int PrintWorksheet(const CRendoDoc& doc, Printer& printer);
