#pragma once

#include "res/command_ids.h"
#include "res/qt_translation.h"

// Resources of the application shell: menu 128, accelerators 128, toolbar 128, the string
// table and the About box. Texts are UTF-8, for the toolkit; those marked for translation
// shown through Tr(), in the learner's language.
namespace ui_words {

using namespace command_ids;

inline constexpr char kAppName[] = "rendo";
inline constexpr char kReady[] = QT_TRANSLATE_NOOP("rendo", "レディ");
#ifdef _WIN32
// Where a learner's recent files already are in the registry.
inline constexpr char kSettingsKey[] =
    "アプリケーション ウィザードで生成されたローカル アプリケーション";
#else
// The desktop's convention: ~/.config/rendo/rendo.conf.
inline constexpr char kSettingsKey[] = "rendo";
#endif
inline constexpr char kRecentFileSection[] = "Recent File List";
inline constexpr char kRecentFileEntry[] = "File%1";
inline constexpr char kPreviewPages[] = "Settings/PreviewPages";
inline constexpr char kShowReadings[] = "Settings/ShowReadings";
inline constexpr char kZoom[] = "Settings/Zoom";  // percent
inline constexpr char kKeepHistory[] = "Settings/KeepHistory";
inline constexpr char kSpeakAutomatically[] = "Settings/SpeakQuestions";
inline constexpr char kSpeechVoice[] = "Settings/SpeechVoice";  // an .htsvoice file or folder
inline constexpr char kGuessReadings[] = "Settings/GuessReadings";
inline constexpr int kRecentFiles = 4;

// In a text, \t sets off the shortcut shown beside the label, and & marks the letter that picks
// the item. The shortcut here is wording; the key itself is listed in kAccelerators, so the two
// are changed together.
struct MenuItem {
  int id;  // ID_SEPARATOR for a separator
  const char* text;
};

// The count travels with the pointer because the length of the array is lost once items points to
// its first element.
struct Popup {
  const char* title;
  const MenuItem* items;
  int count;
};

inline constexpr MenuItem kFileMenu[] = {
    {ID_FILE_NEW, QT_TRANSLATE_NOOP("rendo", "新規作成\tCtrl+N(&N)")},
    {ID_FILE_OPEN, QT_TRANSLATE_NOOP("rendo", "開く...\tCtrl+O(&O)")},
    {ID_FILE_SAVE, QT_TRANSLATE_NOOP("rendo", "上書き保存\tCtrl+S(&S)")},
    {ID_FILE_SAVE_AS, QT_TRANSLATE_NOOP("rendo", "名前を付けて保存(&A)...")},
    {ID_SEPARATOR, ""},
    {ID_FILE_PRINT, QT_TRANSLATE_NOOP("rendo", "印刷")},
    {ID_FILE_EXPORT, QT_TRANSLATE_NOOP("rendo", "エクスポート…")},
    {ID_SEPARATOR, ""},
    {ID_FILE_REVIEW, QT_TRANSLATE_NOOP("rendo", "復習")},
    {ID_FILE_RESULTS, QT_TRANSLATE_NOOP("rendo", "結果")},
    {ID_FILE_FORGET, QT_TRANSLATE_NOOP("rendo", "学習記録を消去…")},
    {ID_SEPARATOR, ""},
    {ID_FILE_MRU_FILE1, QT_TRANSLATE_NOOP("rendo", "最近使ったファイル")},
    {ID_SEPARATOR, ""},
    {ID_APP_EXIT, QT_TRANSLATE_NOOP("rendo", "アプリケーションの終了(&X)")},
};
inline constexpr MenuItem kEditMenu[] = {
    {ID_EDIT_UNDO, QT_TRANSLATE_NOOP("rendo", "元に戻す\tCtrl+Z(&U)")},
    {ID_SEPARATOR, ""},
    {ID_EDIT_CUT, QT_TRANSLATE_NOOP("rendo", "切り取り\tCtrl+X(&T)")},
    {ID_EDIT_COPY, QT_TRANSLATE_NOOP("rendo", "コピー\tCtrl+C(&C)")},
    {ID_EDIT_PASTE, QT_TRANSLATE_NOOP("rendo", "貼り付け\tCtrl+V(&P)")},
};
inline constexpr MenuItem kViewMenu[] = {
    {ID_VIEW_TOOLBAR, QT_TRANSLATE_NOOP("rendo", "ツール バー(&T)")},
    {ID_VIEW_STATUS_BAR, QT_TRANSLATE_NOOP("rendo", "ステータス バー(&S)")},
    {ID_VIEW_READINGS, QT_TRANSLATE_NOOP("rendo", "ふりがな")},
    {ID_VIEW_GUESSED_READINGS, QT_TRANSLATE_NOOP("rendo", "読みを自動で付ける")},
    {ID_VIEW_KEEP_HISTORY, QT_TRANSLATE_NOOP("rendo", "学習記録を残す")},
    {ID_SEPARATOR, ""},
    {ID_VIEW_SPEAK_QUESTION, QT_TRANSLATE_NOOP("rendo", "読み上げ\tF5")},
    {ID_VIEW_SPEAK_CHOICES, QT_TRANSLATE_NOOP("rendo", "選択肢の読み上げ\tShift+F5")},
    {ID_VIEW_SPEAK_AUTOMATICALLY, QT_TRANSLATE_NOOP("rendo", "問題を自動で読み上げる")},
    {ID_SEPARATOR, ""},
    {ID_VIEW_ZOOM_IN, QT_TRANSLATE_NOOP("rendo", "拡大\tCtrl++")},
    {ID_VIEW_ZOOM_OUT, QT_TRANSLATE_NOOP("rendo", "縮小\tCtrl+-")},
    {ID_VIEW_ZOOM_NORMAL, QT_TRANSLATE_NOOP("rendo", "標準のサイズ\tCtrl+0")},
};
inline constexpr MenuItem kHelpMenu[] = {
    {ID_APP_ABOUT, QT_TRANSLATE_NOOP("rendo", "バージョン情報 rendo(&A)...")},
};
// The counts are worked out from the arrays, so an item added to a menu is counted without a
// change here: the edit menu's five commands and one separator give 6. This holds for true arrays,
// not for pointers to them.
inline constexpr Popup kMenu[] = {
    {QT_TRANSLATE_NOOP("rendo", "ファイル(&F)"), kFileMenu, sizeof kFileMenu / sizeof kFileMenu[0]},
    {QT_TRANSLATE_NOOP("rendo", "編集(&E)"), kEditMenu, sizeof kEditMenu / sizeof kEditMenu[0]},
    {QT_TRANSLATE_NOOP("rendo", "表示(&V)"), kViewMenu, sizeof kViewMenu / sizeof kViewMenu[0]},
    {QT_TRANSLATE_NOOP("rendo", "ヘルプ(&H)"), kHelpMenu, sizeof kHelpMenu / sizeof kHelpMenu[0]},
};

// Several keys may share an id, but a key belongs in one row: Qt treats a shortcut claimed by two
// actions as ambiguous and runs neither.
struct Accelerator {
  const char* keys;  // in the toolkit's portable key notation
  int id;
};

inline constexpr Accelerator kAccelerators[] = {
    {"Ctrl+N", ID_FILE_NEW},      {"Ctrl+O", ID_FILE_OPEN},        {"Ctrl+S", ID_FILE_SAVE},
    {"Ctrl+Z", ID_EDIT_UNDO},     {"Ctrl+X", ID_EDIT_CUT},         {"Ctrl+C", ID_EDIT_COPY},
    {"Ctrl+V", ID_EDIT_PASTE},    {"Alt+Backspace", ID_EDIT_UNDO}, {"Shift+Del", ID_EDIT_CUT},
    {"Ctrl+Ins", ID_EDIT_COPY},   {"Shift+Ins", ID_EDIT_PASTE},    {"F6", ID_NEXT_PANE},
    {"Shift+F6", ID_PREV_PANE},   {"Ctrl++", ID_VIEW_ZOOM_IN},     {"Ctrl+=", ID_VIEW_ZOOM_IN},
    {"Ctrl+-", ID_VIEW_ZOOM_OUT}, {"Ctrl+0", ID_VIEW_ZOOM_NORMAL},
};
// Speech, with the focus anywhere in the window.
inline constexpr Accelerator kSpeechAccelerators[] = {
    {"F5", ID_VIEW_SPEAK_QUESTION},
    {"Shift+F5", ID_VIEW_SPEAK_CHOICES},
};

// The toolbar's buttons, left to right; ID_SEPARATOR for a separator.
inline constexpr int kToolbar[] = {
    ID_FILE_NEW,  ID_FILE_OPEN,  ID_FILE_SAVE, ID_SEPARATOR,  ID_EDIT_CUT,
    ID_EDIT_COPY, ID_EDIT_PASTE, ID_SEPARATOR, ID_FILE_PRINT, ID_APP_ABOUT,
};

// The string table's command prompts: the status bar prompt, then "\n" and the tooltip.
struct Prompt {
  // A command need not have a row, as ID_FILE_PRINT shows, so a search by id must allow for no
  // match.
  int id;
  const char* text;
};

inline constexpr Prompt kPrompts[] = {
    {ID_FILE_NEW, QT_TRANSLATE_NOOP("rendo", "新規にファイルを作成\n新規ファイル")},
    {ID_FILE_OPEN, QT_TRANSLATE_NOOP("rendo", "既存のファイルを開く\n開く")},
    {ID_FILE_SAVE, QT_TRANSLATE_NOOP("rendo", "作業中のファイルを上書きして保存\n保存")},
    {ID_FILE_SAVE_AS,
     QT_TRANSLATE_NOOP("rendo", "作業中のファイルを新しい名前で保存\n名前をつけて保存")},
    {ID_FILE_MRU_FILE1, QT_TRANSLATE_NOOP("rendo", "指定のファイルを開く")},
    {ID_EDIT_COPY, QT_TRANSLATE_NOOP("rendo", "選択範囲をコピーしてクリップボードに保存\n保存")},
    {ID_EDIT_CUT, QT_TRANSLATE_NOOP("rendo", "選択範囲を切り取ってクリップボードに保存\n切り取り")},
    {ID_EDIT_PASTE, QT_TRANSLATE_NOOP("rendo", "クリップボードの内容を貼り付け\n貼り付け")},
    {ID_EDIT_UNDO, QT_TRANSLATE_NOOP("rendo", "直前に行った動作を元に戻す\n元に戻す")},
    {ID_APP_ABOUT,
     QT_TRANSLATE_NOOP("rendo",
                       "プログラム情報、バージョン、著作権を表示します。\nバージョン情報")},
    {ID_APP_EXIT,
     QT_TRANSLATE_NOOP("rendo", "アプリケーションを終了し、ファイルの保存を指示\\終了")},
    {ID_NEXT_PANE, QT_TRANSLATE_NOOP("rendo", "次のウィンドウに切り替える\n次のペイン")},
    {ID_PREV_PANE, QT_TRANSLATE_NOOP("rendo", "前のウィンドウに切り替える\n前のペイン")},
    {ID_VIEW_TOOLBAR,
     QT_TRANSLATE_NOOP("rendo", "ツール バーの 表示/非表示\nツール バーの表示切り替え")},
    {ID_VIEW_STATUS_BAR,
     QT_TRANSLATE_NOOP("rendo", "ステータス バーの 表示/非表示\nステータス バーの表示切り替え")},
    {ID_VIEW_READINGS,
     QT_TRANSLATE_NOOP("rendo", "漢字の上のふりがなの 表示/非表示\nふりがなの表示切り替え")},
    {ID_VIEW_GUESSED_READINGS,
     QT_TRANSLATE_NOOP("rendo", "読みのない漢字に辞書の読みを薄い色で付ける\n読みを自動で付ける")},
    {ID_VIEW_ZOOM_IN, QT_TRANSLATE_NOOP("rendo", "問題の画面を大きく表示\n拡大")},
    {ID_VIEW_ZOOM_OUT, QT_TRANSLATE_NOOP("rendo", "問題の画面を小さく表示\n縮小")},
    {ID_VIEW_ZOOM_NORMAL,
     QT_TRANSLATE_NOOP("rendo", "問題の画面を標準のサイズで表示\n標準のサイズ")},
    {ID_FILE_REVIEW,
     QT_TRANSLATE_NOOP("rendo", "開いている問題集のうち、今日が復習日の問題だけを出題\n復習")},
    {ID_FILE_RESULTS, QT_TRANSLATE_NOOP("rendo", "最後に終えたドリルの結果をもう一度表示\n結果")},
    {ID_FILE_FORGET,
     QT_TRANSLATE_NOOP("rendo",
                       "開いている問題集の学習記録、またはすべての学習記録を消去\n学習記録を消去")},
    {ID_VIEW_KEEP_HISTORY,
     QT_TRANSLATE_NOOP("rendo", "答えた問題の学習記録を残すかどうかを切り替え\n学習記録を残す")},
    {ID_VIEW_SPEAK_QUESTION,
     QT_TRANSLATE_NOOP("rendo", "問題文を日本語の音声で読み上げ、もう一度押すと止める\n読み上げ")},
    {ID_VIEW_SPEAK_CHOICES,
     QT_TRANSLATE_NOOP("rendo", "選択肢を番号とともに読み上げ\n選択肢の読み上げ")},
    {ID_VIEW_SPEAK_AUTOMATICALLY,
     QT_TRANSLATE_NOOP("rendo",
                       "新しい問題を表示したときと答えを選んだときに読み上げるかどうかを切り替え\n"
                       "自動で読み上げる")},
    {ID_FILE_EXPORT,
     QT_TRANSLATE_NOOP("rendo",
                       "開いている問題集を Moodle XML か GIFT のファイルに書き出す\nエクスポート")},
};

// The status bar's lock indicators, left to right.
inline constexpr const char* kIndicators[] = {"CAP", "NUM", "SCRL"};

// About box, template 100.
inline constexpr char kAboutCaption[] = QT_TRANSLATE_NOOP("rendo", "バージョン情報 rendo");
inline constexpr char kAboutVersion[] = "RENDO Version 3.0";
inline constexpr char kAboutRights[] = QT_TRANSLATE_NOOP("rendo", "(C) 2026 rendo 開発者");
inline constexpr char kOk[] = "OK";
// The speech voice's own licence asks for this credit.
inline constexpr char kAboutVoice[] =
    QT_TRANSLATE_NOOP("rendo", "読み上げの音声: HTS voice nitech_jp_atr503_m001 (CC BY 3.0)");
inline constexpr char kAboutVoiceCredit[] =
    QT_TRANSLATE_NOOP("rendo", "Copyright (c) 2003-2012 名古屋工業大学");

// The framework's own reports.
inline constexpr char kCannotOpenFile[] =
    QT_TRANSLATE_NOOP("rendo", "ファイル %1 を開けません。\n%2");
inline constexpr char kCannotReadFile[] =
    QT_TRANSLATE_NOOP("rendo", "ファイル %1 の読み込み中にエラーが発生しました。\n%2");
inline constexpr char kCannotPrint[] = QT_TRANSLATE_NOOP("rendo", "%1 に印刷できません。");
// A question file saved as UTF-8 that the code page cannot hold; %2 names the character
// as kNamedCharacter does: itself (%1) and its code (%2).
inline constexpr char kNamedCharacter[] = QT_TRANSLATE_NOOP("rendo", "「%1」(U+%2)");
inline constexpr char kNotInCp932[] =
    QT_TRANSLATE_NOOP("rendo", "%1 行目の%2は Shift-JIS で表せないため、このファイルは読めません");
// A question file whose bytes stop being UTF-8: %1 the line, %2 the byte in it, %3 its value.
inline constexpr char kNotUtf8[] = QT_TRANSLATE_NOOP(
    "rendo",
    "%1 行目の %2 バイト目 (0x%3) が UTF-8 として正しくないため、このファイルは読めません");
inline constexpr char kCannotWriteFile[] = QT_TRANSLATE_NOOP("rendo", "%1 に書き込めません: %2");

// The command line's own reports, for the terminal; its usage line is the same in every
// language.
inline constexpr char kUsage[] =
    "Usage: rendo [--check [--verbose] [--readings] | --progress | --worksheet [-o DIR|NAME.pdf] "
    "[--paper "
    "a4|letter] "
    "[--furigana on|off] [--scale PERCENT] [--force] | --export moodle|gift [-o FILE] [--force] | "
    "--suggest-readings [-o FILE] [--force]] [--] [FILE...]";
// The option names are typed as they stand in kUsage, so a translation has to leave them
// unchanged.
inline constexpr char kNoDisplay[] = QT_TRANSLATE_NOOP(
    "rendo", "rendo: ディスプレイに接続できません。--check と --worksheet は画面なしで使えます。");

// These dialog texts are not marked, so they read the same in every language.
inline constexpr char kOpenTitle[] = "Open";
inline constexpr char kSaveAsTitle[] = "Save As";
inline constexpr char kAllFilesFilter[] = "All Files (*)";

// What a screen reader says beyond the texts that the form shows: the drill's own words,
// Japanese in every language, as those on the form are.
inline constexpr char kSpokenBlank[] = "空欄";
inline constexpr char kSpokenChoices[] = "選択肢";
inline constexpr char kSpokenRight[] = "正解";
inline constexpr char kSpokenWrong[] = "不正解";
// The picture and the sound of a question, and its picture grid's cells: %1 a cell's
// number, %2 their count; the key that plays the sound in the play button's description.
inline constexpr char kSpokenPicture[] = "絵があります";
inline constexpr char kSpokenPictureName[] = "絵";
inline constexpr char kSpokenGridCells[] = "ます目が %1 つあります";
inline constexpr char kSpokenSound[] = "音声があります";
inline constexpr char kSpokenPlayKey[] = "%1 キーで再生";
inline constexpr char kSpokenPlaying[] = "再生中";
inline constexpr char kSpokenCell[] = "%1 / %2";
inline constexpr char kSpokenCellKeys[] = "矢印キーで移動、スペースで再生、Enter で選択";

// A run-time module that cannot be used: %1 which module, %2 its path, %3 why.
inline constexpr char kModuleUnusable[] = QT_TRANSLATE_NOOP("rendo", "%1 %2 を読み込めません: %3");
inline constexpr char kSoundModule[] = QT_TRANSLATE_NOOP("rendo", "音声モジュール");
inline constexpr char kPrintModule[] = QT_TRANSLATE_NOOP("rendo", "印刷モジュール");
inline constexpr char kChartModule[] = QT_TRANSLATE_NOOP("rendo", "グラフモジュール");
inline constexpr char kModuleNowhere[] =
    QT_TRANSLATE_NOOP("rendo", "プログラムの場所がわかりません");
inline constexpr char kModuleMissing[] = QT_TRANSLATE_NOOP("rendo", "ファイルがありません");
inline constexpr char kModuleTruncated[] =
    QT_TRANSLATE_NOOP("rendo", "ファイルが途中で切れています");
inline constexpr char kModuleNotLibrary[] =
    QT_TRANSLATE_NOOP("rendo", "共有ライブラリではありません");
// %1 which module.
inline constexpr char kModuleNoEntry[] = QT_TRANSLATE_NOOP("rendo", "%1の入口がありません");
inline constexpr char kModuleVersion[] =
    QT_TRANSLATE_NOOP("rendo", "版 %1 は、このプログラムの版 %2 と違います");

// The learner's history: the status pane, the results window and the forget dialog.
inline constexpr char kReviewCount[] = QT_TRANSLATE_NOOP("rendo", "復習 %1 問");
inline constexpr char kNoSetToReview[] =
    QT_TRANSLATE_NOOP("rendo", "復習する問題集が開かれていません");
inline constexpr char kNothingDue[] =
    QT_TRANSLATE_NOOP("rendo", "今日の復習はありません。次は %1月%2日です。");
inline constexpr char kCannotSaveHistory[] = QT_TRANSLATE_NOOP("rendo", "学習記録を保存できません");
inline constexpr char kHistorySaved[] = QT_TRANSLATE_NOOP("rendo", "学習記録を保存しました");
// %1 how many answers; said as the program ends.
inline constexpr char kHistoryLostAtQuit[] =
    QT_TRANSLATE_NOOP("rendo", "%1 問の解答を学習記録に保存できませんでした。");
inline constexpr char kHistoryMovedAside[] = QT_TRANSLATE_NOOP(
    "rendo", "学習記録のファイルが壊れていたので %1 に移し、新しく記録を始めました");
inline constexpr char kCannotReadHistory[] = QT_TRANSLATE_NOOP("rendo", "学習記録を読めません");
inline constexpr char kResultsTitle[] = QT_TRANSLATE_NOOP("rendo", "結果");
inline constexpr char kDrillMissed[] = QT_TRANSLATE_NOOP("rendo", "間違えた問題をもう一度");
inline constexpr char kClose[] = QT_TRANSLATE_NOOP("rendo", "閉じる");
inline constexpr char kResultsColumns[] =
    QT_TRANSLATE_NOOP("rendo", "番号|問題|初回|間違えた選択肢|時間");
inline constexpr char kFirstTryRight[] = "○";
inline constexpr char kFirstTryWrong[] = "×";
// The marks above as a screen reader says them.
inline constexpr char kFirstTryRightSaid[] = QT_TRANSLATE_NOOP("rendo", "正解");
inline constexpr char kFirstTryWrongSaid[] = QT_TRANSLATE_NOOP("rendo", "不正解");
inline constexpr char kResultsTableName[] = QT_TRANSLATE_NOOP("rendo", "問題ごとの結果");
inline constexpr char kSeconds[] = QT_TRANSLATE_NOOP("rendo", "%1 秒");
inline constexpr char kChoiceSeparator[] = QT_TRANSLATE_NOOP("rendo", "、");
inline constexpr char kRateChartTitle[] =
    QT_TRANSLATE_NOOP("rendo", "この問題集の初回正答率 (過去 30 日)");
// The chart's figures as a screen reader reads them: %1 month, %2 day, %3 percent.
inline constexpr char kRateOfDay[] = QT_TRANSLATE_NOOP("rendo", "%1月%2日 %3%");
inline constexpr char kNoRates[] = QT_TRANSLATE_NOOP("rendo", "記録がありません");
inline constexpr char kForgetQuestion[] =
    QT_TRANSLATE_NOOP("rendo", "学習記録を消去します。消去した記録は元に戻せません。");
inline constexpr char kForgetSet[] = QT_TRANSLATE_NOOP("rendo", "この問題集の記録を消去");
inline constexpr char kForgetAll[] = QT_TRANSLATE_NOOP("rendo", "すべての記録を消去");
inline constexpr char kCancel[] = QT_TRANSLATE_NOOP("rendo", "キャンセル");
inline constexpr char kForgotten[] = QT_TRANSLATE_NOOP("rendo", "学習記録を消去しました");

// Speaking a question: why it cannot be had, and what went wrong.
inline constexpr char kSpeechNoProgram[] = QT_TRANSLATE_NOOP(
    "rendo", "読み上げには open_jtalk が必要です (Debian のパッケージ open-jtalk)");
inline constexpr char kSpeechNoDictionary[] = QT_TRANSLATE_NOOP(
    "rendo", "読み上げには辞書が必要です (Debian のパッケージ open-jtalk-mecab-naist-jdic)");
inline constexpr char kSpeechNoVoice[] =
    QT_TRANSLATE_NOOP("rendo", "読み上げの音声 (.htsvoice) が見つかりません");
// %1 the engine's program.
inline constexpr char kSpeechFailed[] = QT_TRANSLATE_NOOP("rendo", "%1 が音声を作れませんでした");
// %1 the engine's program, %2 seconds.
inline constexpr char kSpeechTimedOut[] =
    QT_TRANSLATE_NOOP("rendo", "%1 が %2 秒たっても終わらないので止めました");
// %1 the cache folder.
inline constexpr char kSpeechCannotCache[] =
    QT_TRANSLATE_NOOP("rendo", "読み上げの音声を %1 に置けません");

}  // namespace ui_words
