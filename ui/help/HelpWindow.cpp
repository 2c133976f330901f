#include "help/HelpWindow.h"

#include <QGuiApplication>
#include <QKeySequence>
#include <QShortcut>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "common/QtText.h"
#include "help/HelpDocument.h"
#include "help/HelpHtml.h"

namespace tarvisk {

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
  const HelpDocument help = helpDocument();
  setObjectName(QStringLiteral("HelpWindow"));
  setWindowTitle(toQString(help.title) + QStringLiteral(" Help"));
  // Not the calculator's fixed face, which it would inherit: the desktop's own.
  setFont(QGuiApplication::font());
  resize(680, 760);

  auto* text = new QTextBrowser(this);
  text->setObjectName(QStringLiteral("HelpText"));
  text->setHtml(helpHtml(help));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(text);

  for (const QKeySequence& key :
       {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)}) {
    auto* closeKey = new QShortcut(key, this);
    connect(closeKey, &QShortcut::activated, this, &QWidget::close);
  }
}

}  // namespace tarvisk
