/*
 * Empties the contents through the virtual DeleteContents, then clears name and flag.
 */
#include "doc/document.h"

bool Document::OnNewDocument() {
  DeleteContents();
  pathName_.clear();
  modified_ = false;
  return true;
}
