/*
 * Moves typed secrets out of Qt strings: text is encoded straight into a SecretBytes buffer, and a
 * line edit is emptied and its old characters overwritten; TakeSecretText does both, in that
 * order.
 */
#include "controls/secret_text.h"

#include <QStringEncoder>

namespace zpk::controls {

platform::SecretBytes SecretUtf8(QStringView text) {
  QStringEncoder encoder(QStringEncoder::Utf8);
  platform::SecretBytes utf8(static_cast<size_t>(encoder.requiredSpace(text.size())));
  // The buffer is sized to full capacity first so the encoder may write its worst case, and is
  // trimmed below to what it actually wrote.
  utf8.Resize(utf8.capacity());
  char* begin = reinterpret_cast<char*>(utf8.data());
  char* end = encoder.appendToBuffer(begin, text);
  utf8.Resize(static_cast<size_t>(end - begin));
  return utf8;
}

void WipeLineEdit(QLineEdit& box) {
  QString held = box.text();
  // setText, unlike clear(), also drops the undo history, which keeps every typed character.
  box.setText(QString());
  if (!held.isEmpty() && held.isDetached())
    platform::WipeMemory(held.data(), sizeof(QChar) * static_cast<size_t>(held.size()));
}

platform::SecretBytes TakeSecretText(QLineEdit& box) {
  platform::SecretBytes utf8 = SecretUtf8(box.text());
  WipeLineEdit(box);
  return utf8;
}

}  // namespace zpk::controls
