#pragma once

#include <QLineEdit>
#include <QStringView>

#include "platform/secret_bytes.h"

// Secrets typed into the window: taken out of a text as UTF-8 straight into a wiping buffer,
// and the line edit that held them emptied with its characters overwritten.

namespace zpk::controls {

// `text` as UTF-8, with no intermediate copy left behind.
platform::SecretBytes SecretUtf8(QStringView text);

// Empties `box` (its undo history included) and overwrites the characters it held, unless
// something else still shares them.
void WipeLineEdit(QLineEdit& box);

// The box's text as UTF-8; the box is left empty and wiped.
platform::SecretBytes TakeSecretText(QLineEdit& box);

}  // namespace zpk::controls
