#pragma once

// The ids of the commands of the menu, the accelerators and the toolbar: the frame's
// actions (res/ui_words.h) and the view's handlers (view/rendo_view.cpp) route by them.
namespace command_ids {

enum CommandId : int {
  ID_FILE_NEW = 57600,
  ID_FILE_OPEN = 57601,
  ID_FILE_SAVE = 57603,
  ID_FILE_SAVE_AS = 57604,
  ID_FILE_PRINT = 57607,
  ID_FILE_MRU_FILE1 = 57616,
  ID_EDIT_COPY = 57634,
  ID_EDIT_CUT = 57635,
  ID_EDIT_PASTE = 57637,
  ID_EDIT_UNDO = 57643,
  ID_APP_ABOUT = 57664,
  ID_APP_EXIT = 57665,
  ID_NEXT_PANE = 57680,
  ID_PREV_PANE = 57681,
  ID_VIEW_TOOLBAR = 59392,
  ID_VIEW_STATUS_BAR = 59393,
  ID_VIEW_READINGS = 32771,  // readings over the kanji shown or hidden
  ID_VIEW_ZOOM_IN = 32772,   // the whole form larger, smaller, at its own size
  ID_VIEW_ZOOM_OUT = 32773,
  ID_VIEW_ZOOM_NORMAL = 32774,
  ID_FILE_REVIEW = 32775,               // drill the questions due today
  ID_FILE_FORGET = 32776,               // forget the learner's history
  ID_FILE_RESULTS = 32800,              // the results of the last drill completed, again
  ID_VIEW_KEEP_HISTORY = 32777,         // keep the learner's history or not
  ID_VIEW_SPEAK_QUESTION = 32778,       // say the question, or stop saying it
  ID_VIEW_SPEAK_CHOICES = 32779,        // say the choices with their numbers
  ID_VIEW_SPEAK_AUTOMATICALLY = 32780,  // say each question as it is shown
  ID_FILE_EXPORT = 32790,               // the open set for a learning-management system
  ID_VIEW_GUESSED_READINGS = 32781,     // readings from the dictionary where the file has none
  ID_SEPARATOR = 0,
};

}  // namespace command_ids
