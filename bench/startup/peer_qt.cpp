// The peer of the start-up benchmark: the calculator's window as a plain Qt 6 Widgets program
// writes it, with stock widgets: the same eight labels, three boxes and button, at the same places
// and sizes, with the same texts and fonts, centred, the focus in the first box. It ends when its
// window is closed or when it is told to.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QWidget>

namespace {

struct Place {
  int left, top, width, height;
};

struct LabelRow {
  Place place;
  const char* text;
};

constexpr LabelRow kLabels[] = {
    {{8, 16, 224, 24}, "简单的BMI计算工具，免得每次打开网页"},
    {{16, 56, 60, 32}, "我的身高："},
    {{16, 96, 60, 32}, "我的体重："},
    {{16, 136, 60, 32}, "BMI 数据："},
    {{184, 56, 128, 32}, "单位：米 （例：1.75）"},
    {{184, 88, 128, 32}, "单位：千克 （例：60）"},
    {{184, 128, 112, 32}, "标准：中国标准"},
};
constexpr LabelRow kTable = {{0, 168, 344, 56},
                             "偏瘦  <18.4            过重  24.0~27.9\n"
                             "正常  18.5~23.9        肥胖  >=28.0"};
constexpr Place kBoxes[3] = {{88, 56, 72, 25}, {88, 96, 72, 25}, {88, 136, 72, 25}};
constexpr Place kButton = {248, 16, 64, 32};
constexpr int kWidth = 338;
constexpr int kHeight = 237;

void Put(QWidget* widget, const Place& place) {
  widget->setGeometry(place.left, place.top, place.width, place.height);
}

QFont Font(int pixels) {
  QFont font(QStringLiteral("WenQuanYi Micro Hei"));
  font.setPixelSize(pixels);
  return font;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setFont(Font(12));
  QWidget window;
  window.setFixedSize(kWidth, kHeight);
  for (const LabelRow& row : kLabels)
    Put(new QLabel(QString::fromUtf8(row.text), &window), row.place);
  auto* table = new QLabel(QString::fromUtf8(kTable.text), &window);
  Put(table, kTable.place);
  table->setFont(Font(16));
  table->setWordWrap(true);
  table->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  table->setAutoFillBackground(true);
  QPalette green = table->palette();
  green.setColor(QPalette::Window, QColor(0x00, 0xFF, 0x00));
  table->setPalette(green);
  QLineEdit* boxes[3];
  for (int i = 0; i < 3; ++i) {
    boxes[i] = new QLineEdit(&window);
    boxes[i]->setMaxLength(4);
    Put(boxes[i], kBoxes[i]);
  }
  boxes[2]->setEnabled(false);  // the index is shown, not typed
  Put(new QPushButton(QString::fromUtf8("计算"), &window), kButton);
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  window.move(screen.center() - QPoint(kWidth / 2, kHeight / 2));
  boxes[0]->setFocus();
  window.show();
  // What a window manager does for a new window; the benchmark's display has none.
  window.activateWindow();
  return app.exec();
}
