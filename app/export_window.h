#pragma once

#include <functional>

#include <QString>

#include "app/file_dialogs.h"
#include "doc/message_box.h"
#include "doc/rendo_doc.h"

class QWidget;

// File > エクスポート…: the open set's file exported as the export command exports it, to
// a file and in a format chosen in a save dialog. What was left out, or why nothing was
// written, goes to the message box; a full success to status.
void ExportOpenSet(const CRendoDoc& doc, FileDialogs& dialogs, MessageBox& box, QWidget* parent,
                   const std::function<void(const QString&)>& status);
