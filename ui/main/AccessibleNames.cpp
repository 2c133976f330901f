#include "main/AccessibleNames.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QStringList>
#include <QWidget>

#include "calculators/NumberText.h"
#include "calculators/SensorFormats.h"
#include "common/QtText.h"
#include "main/CalculatorCaptions.h"
#include "main/ResultSheets.h"

namespace tarvisk {

namespace {

// A control and the controls whose captions name it, nearest first.
struct SpokenName {
  std::string_view control;
  std::array<std::string_view, 3> captions;
};

constexpr std::array<SpokenName, 12> NamedByCaptions{{
    {"TxtWandL_W", {"Label4(16)", "Frame2"}},
    {"TxtWandL_H", {"Label4(17)", "Frame2"}},
    {"TxtWandL_L", {"Label4(15)", "Frame2"}},
    {"Txt_ang_f", {"Label4(0)", "FraAngle"}},
    {"Txt_ang_L", {"Label4(1)", "FraAngle"}},
    {"Txt_L_f", {"Label4(10)", "Frame1"}},
    {"Txt_L_W", {"Label4(3)", "Frame1"}},
    {"Txt_L_H", {"Label4(18)", "Frame1"}},
    {"OptCameraType(0)", {"OptCameraType(0)", "FraCameraType"}},
    {"OptCameraType(1)", {"OptCameraType(1)", "FraCameraType"}},
    {"OptCameraType(2)", {"OptCameraType(2)", "FraCameraType"}},
    {"ChkCameraSelect", {"ChkCameraSelect", "FraCameraSlect"}},
}};

// Controls whose captions in the window do not say what they hold: words of their own, with the
// unit, then the frame that holds them. The illumination frame shows only "Lux at F" and "="
// between its boxes; the lists stand beside the frames' captions of their type.
struct WordsAndFrame {
  std::string_view control;
  std::string_view words;
  std::string_view frame;
};
constexpr std::array<WordsAndFrame, 6> NamedByWords{{
    {"Txtillumination_M0", calculator_caption::GivenIllumination, "Fraillumination"},
    {"Txt_F0", calculator_caption::GivenFNumber, "Fraillumination"},
    {"lblillumination_M1", calculator_caption::ConvertedIllumination, "Fraillumination"},
    {"Txt_F1", calculator_caption::WantedFNumber, "Fraillumination"},
    {"LstCamera", CameraCaption, "FraCameraType"},
    {"LstLens", LensCaption, "FraLens"},
}};

// Column headings of the angle rows, for members 1 to 6.
constexpr std::array<std::string_view, 6> AngleHeadings{"Label4(9)", "Label4(8)", "Label4(7)",
                                                        "Label4(6)", "Label4(5)", "Label4(4)"};
constexpr std::string_view FocalHeading = "Label4(14)";

// The diagram tells what the boxes' letters mean and how the scene follows from them, for the
// formats it draws, in its order.
constexpr std::string_view DiagramName = "Diagram of W, H, L and f";
constexpr std::array<std::int16_t, 3> DiagramSensorTypes{4, 3, 2};

std::string diagramDescription() {
  std::string text =
      "A camera at the lower left looks at an object W wide and H high at the distance L; f is "
      "the focal length.";
  for (const std::int16_t SensorType : DiagramSensorTypes) {
    const SensorFormat& format = *sensorFormatOf(SensorType);
    text += SensorType == DiagramSensorTypes.front() ? " For " : ", for ";
    text.append(format.Name).append("-type");
    if (SensorType == DiagramSensorTypes.front()) text += " sensors";
    text += " W = " + numberText(format.Width) + " / f x L and H = " + numberText(format.Height) +
            " / f x L";
  }
  return text + ".";
}
constexpr std::string_view DistanceHeading = "Label4(11)";

// The window's widgets by name, found in one walk: the names below ask for some three hundred.
class NamedWidgets {
 public:
  explicit NamedWidgets(QWidget& window) {
    for (QWidget* widget : window.findChildren<QWidget*>()) {
      if (!widget->objectName().isEmpty()) m_byName.try_emplace(widget->objectName(), widget);
    }
  }
  QWidget* operator()(std::string_view name) const {
    const auto found = m_byName.find(toQString(name));
    return found == m_byName.end() ? nullptr : found->second;
  }

 private:
  std::map<QString, QWidget*> m_byName;
};

QString shownCaption(const NamedWidgets& child, std::string_view name) {
  QWidget* widget = child(name);
  if (auto* label = qobject_cast<QLabel*>(widget)) return label->text();
  if (auto* frame = qobject_cast<QGroupBox*>(widget)) return frame->title();
  if (auto* button = qobject_cast<QAbstractButton*>(widget)) return button->text();
  return {};
}

template <std::size_t N>
void nameFrom(const NamedWidgets& child, std::string_view control,
              const std::array<std::string_view, N>& captions) {
  QStringList parts;
  for (std::string_view caption : captions) {
    if (!caption.empty()) parts << shownCaption(child, caption);
  }
  if (QWidget* widget = child(control)) widget->setAccessibleName(parts.join(u", "));
}

template <std::size_t N>
void nameRow(const NamedWidgets& child, const LabelArray<N>& row,
             const std::array<std::string_view, N - 1>& headings) {
  for (std::size_t i = 1; i < N; ++i) {
    nameFrom(child, row[i].name(), std::array<std::string_view, 2>{row[0].name(), headings[i - 1]});
  }
}

}  // namespace

void setAccessibleNames(QWidget& window, const FrmMain& form) {
  const NamedWidgets child(window);
  for (const SpokenName& spoken : NamedByCaptions) nameFrom(child, spoken.control, spoken.captions);
  for (const WordsAndFrame& named : NamedByWords) {
    if (QWidget* widget = child(named.control)) {
      widget->setAccessibleName(toQString(named.words) + QStringLiteral(", ") +
                                shownCaption(child, named.frame));
    }
  }
  for (const LabelArray<7>* row : form.angleRows()) nameRow(child, *row, AngleHeadings);
  for (const LabelArray<2>* row : form.focalRows()) nameRow<2>(child, *row, {FocalHeading});
  for (const LabelArray<2>* row : form.distanceRows()) nameRow<2>(child, *row, {DistanceHeading});
  if (QWidget* diagram = child("Image1")) {
    diagram->setAccessibleName(toQString(DiagramName));
    diagram->setAccessibleDescription(toQString(diagramDescription()));
  }
}

}  // namespace tarvisk
