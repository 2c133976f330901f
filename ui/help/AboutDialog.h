#pragma once

#include <QDialog>

namespace tarvisk {

// "About Tarvisk": the program's name and version, what it is, its licence and the Qt it runs
// on. Shown without modality, so that nothing waits on it.
class AboutDialog : public QDialog {
  Q_OBJECT

 public:
  explicit AboutDialog(QWidget* parent);
};

}  // namespace tarvisk
