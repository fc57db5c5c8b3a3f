#pragma once

#include "doc/rendo_doc.h"
#include "print/printer.h"
#include "text/reading_dictionary.h"

// Prints the set as a worksheet on a printer already chosen: the layout's pages, one by
// one, under the set's title; with guesses, the dictionary's readings too where the text
// gives none, when the printer prints readings. The number of pages, or -1 when the job
// cannot start or cannot be finished.
int PrintWorksheet(const CRendoDoc& doc, Printer& printer,
                   const ReadingDictionary* guesses = nullptr);
