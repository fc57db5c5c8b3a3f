#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "doc/message_box.h"
#include "doc/rendo_doc.h"
#include "history/answer_listener.h"
#include "media/media_files.h"
#include "media/picture.h"
#include "media/picture_decoder.h"
#include "media/sound_device.h"
#include "media/speaker.h"
#include "view/form.h"
#include "view/random_source.h"

class Printer;
class ReadingDictionary;

// What the view reaches the outside through.
struct ViewServices {
  Form& form;
  MessageBox& messageBox;
  MediaFiles& media;
  RandomSource& random;
  PictureSurface& pictures;
  PictureDecoder& decoder;
  SoundDevice& sound;
  Printer& printer;
  AnswerListener* answers = nullptr;  // told of each answer, for a learner's history
  Speaker* speaker = nullptr;         // says questions that have no recording
};

// The form view: shows the current question of the document and runs the drill.
class CRendoView {
 public:
  static constexpr std::size_t kFileHeaderSize = 14;

  CRendoView(CRendoDoc& document, const ViewServices& services);
  ~CRendoView();
  CRendoView(const CRendoView&) = delete;
  CRendoView& operator=(const CRendoView&) = delete;

  // The message map: a command from control id; false when the view has no handler.
  bool OnCommand(int id);

  // Form lifecycle
  void OnInitialUpdate();
  void ClearForm();
  // Drills the open set's pending questions again, from the current one.
  void DrillPending();

  // Presentation and answer entry
  void ShowQuestion(int index);
  void OnChoice(int button);  // OnChoice1 .. OnChoice16
  void FillBlank(int n, bool right);
  void AfterAnswer(bool right);
  void OnNext();
  void ShowCompletion();

  // Picture
  void OnPaint();
  int DrawPicture(std::string path);
  // What the learner who cannot see the picture that path names is told of it, with the
  // grid of a listening question (its ten bytes, or empty).
  ShownPicture ShownPictureOf(const std::string& path, const std::string& gridSpec);

  // Sound and picture grid
  void OnPlay();
  void OnLButtonDown(int x, int y);
  void PlaySoundFile(std::string path);
  void CloseSound();

  // Worksheet
  void OnFilePrint();

  // Speech: a second press of the same command, or another question, stops it
  void OnSpeakQuestion();
  void OnSpeakChoices();
  void StopSpeech();
  // Each new question said when it is shown, and the verdict after each choice.
  void SetSpeaksOnShow(bool speaks) { m_bSpeaksOnShow = speaks; }

  // Readings from the dictionary where the text gives none, printed and spoken as the form
  // shows them; none with null.
  void SetGuessedReadings(const ReadingDictionary* dictionary) { m_guesses = dictionary; }

  // Picture last read (its buffers), sound device state
  std::optional<std::vector<std::uint8_t>> m_pPictureBits;
  std::optional<std::vector<std::uint8_t>> m_pPictureInfo;
  std::array<std::uint8_t, kFileHeaderSize> m_pictureFileHeader{};
  bool m_bSoundOpen = false;

 private:
  // The files last read for the picture, each kept while it is unchanged so that a repaint
  // neither reads nor decodes it again; no picture where the file could not be drawn.
  struct DecodedPicture {
    std::string name;
    FileStamp stamp;
    bool reusable = false;  // written before it was read: it may change within its stamp
    std::optional<Picture> picture;
  };
  const DecodedPicture& Decoded(const std::string& name, const FileStamp& stamp);
  // The picture that path names, decoded from the first of its files that decodes; none
  // when none does.
  const DecodedPicture* PictureNamed(const std::string& path);
  std::optional<Picture> ReadPicture(const std::string& name);
  std::vector<DecodedPicture> m_decodedPictures;

  bool IsSetLoaded() const { return !m_document.m_strMediaPrefix.empty(); }
  // The form made ready and question `first` shown, or the form emptied without a set.
  void StartDrill(int first);
  void ReleasePicture();
  // "%d/%d 正解" with the mastered questions and the set's count.
  void ShowScore(int mastered);

  enum class Spoken { kNothing, kQuestion, kChoices, kVerdict };
  void Speak(Spoken part, const std::string& text);
  Spoken m_spoken = Spoken::kNothing;
  bool m_bSpeechSounding = false;  // the sound device holds the speech
  bool m_bSpeaksOnShow = false;
  const ReadingDictionary* m_guesses = nullptr;

  CRendoDoc& m_document;
  ViewServices m_services;
  Form& m_form;
};
