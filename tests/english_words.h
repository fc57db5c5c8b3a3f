/*
 * Puts the English translation from the program's resources into the application for one object's
 * lifetime; a failed load installs nothing, which Loaded tells the test.
 */
#pragma once

#include <QCoreApplication>
#include <QTranslator>

// The interface's English words, installed while this lives.
class EnglishWords {
 public:
  EnglishWords() : loaded_(english_.load(QStringLiteral(":/translations/rendo_en.qm"))) {
    if (loaded_) QCoreApplication::installTranslator(&english_);
  }
  ~EnglishWords() { QCoreApplication::removeTranslator(&english_); }
  EnglishWords(const EnglishWords&) = delete;
  EnglishWords& operator=(const EnglishWords&) = delete;
  bool Loaded() const { return loaded_; }

 private:
  QTranslator english_;
  bool loaded_;
};
