/*
 * Builds the About dialog from LoadAboutContent: a selectable label for each non-empty version
 * line, a read-only acknowledgement box, a help link and an OK button. HelpDocumentUrl picks the
 * document the link opens.
 */
#include "app/about_box.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

#include "app/about_model.h"
#include "app/app_texts.h"
#include "app/message_prompt.h"
#include "controls/static_link.h"

namespace zpk::app {

QUrl HelpDocumentUrl() {
  // Resolved against the executable's directory, so /usr/bin/zpk leads to
  // /usr/share/doc/zpk/README.md after cleanPath.
  QString installed = QDir(QCoreApplication::applicationDirPath())
                          .filePath(QStringLiteral("../share/doc/zpk/README.md"));
  if (QFileInfo::exists(installed))
    return QUrl::fromLocalFile(QDir::cleanPath(installed));
  // The fallback is the compile-time ZPK_SOURCE_README path, used whether or not that file exists.
  return QUrl::fromLocalFile(QStringLiteral(ZPK_SOURCE_README));
}

AboutBox::AboutBox(platform::Registry& registry, const TextSource& texts, QWidget* parent)
    : QDialog(parent) {
  setWindowTitle(QString::fromStdString(texts.Load(kTextAbout)));
  AboutContent content = LoadAboutContent(registry, texts);
  auto* layout = new QVBoxLayout(this);
  for (const AboutLine& line : content.lines) {
    // An empty line means the registry had no usable value for it, so that row is left out.
    if (line.text.empty())
      continue;
    auto* label = new QLabel(QString::fromStdString(line.text), this);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->setAccessibleName(label->text());
    layout->addWidget(label);
  }
  auto* acknowledgement = new QPlainTextEdit(QString::fromStdString(content.acknowledgement), this);
  acknowledgement->setReadOnly(true);
  acknowledgement->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  acknowledgement->setAccessibleName(QString::fromStdString(texts.Load(kTextAcknowledgement)));
  // At least five text lines tall.
  acknowledgement->setMinimumHeight(fontMetrics().height() * 5);
  layout->addWidget(acknowledgement);
  auto* help = new controls::StaticLink(QString::fromStdString(texts.Load(kTextHelp)), this);
  help->SetTarget(HelpDocumentUrl());
  // Loaded once and captured by value, so the error prompt needs no access to texts later.
  std::string failure = texts.Load(kTextLinkFailed);
  connect(help, &controls::StaticLink::openFailed, this,
          [this, failure] { MessagePrompt(this).ShowError(failure); });
  layout->addWidget(help);
  auto* buttons = new QDialogButtonBox(this);
  QPushButton* ok =
      buttons->addButton(QString::fromStdString(texts.Load(kTextOk)), QDialogButtonBox::AcceptRole);
  ok->setDefault(true);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  layout->addWidget(buttons);
  setMinimumWidth(fontMetrics().horizontalAdvance(QLatin1Char('x')) * 50);
}

}  // namespace zpk::app
