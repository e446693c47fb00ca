#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.setWindowTitle(QStringLiteral("Quarvel Revoz Astrology v1.95"));
  window.showMaximized();
  return QApplication::exec();
}
