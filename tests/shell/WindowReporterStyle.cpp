// A style plugin for tests that start the program as built: the program
// looks as it does with Qt's own Fusion style, and every window it shows is
// told on standard error as one line, "shown: <object name> | <title>", with
// " | <text>" added for a message box. So a test sees which windows a copy
// of the program showed, and what its message box said, without a hook in
// the program. Loaded with QT_PLUGIN_PATH naming this plugin's folder and
// QT_STYLE_OVERRIDE=qra-window-reporter.
#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <QProxyStyle>
#include <QStylePlugin>
#include <QWidget>
#include <cstdio>

namespace {

class WindowReporter : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Show || !watched->isWidgetType()) return false;
    const auto* widget = static_cast<QWidget*>(watched);
    if (!widget->isWindow()) return false;
    QString line = QStringLiteral("shown: ") + widget->objectName() + QStringLiteral(" | ") + widget->windowTitle();
    if (const auto* box = qobject_cast<const QMessageBox*>(widget)) line += QStringLiteral(" | ") + box->text();
    std::fprintf(stderr, "%s\n", line.toUtf8().constData());
    std::fflush(stderr);
    return false;
  }
};

class ReporterStyle : public QProxyStyle {
 public:
  ReporterStyle() : QProxyStyle(QStringLiteral("Fusion")) {}

  void polish(QApplication* application) override {
    QProxyStyle::polish(application);
    if (!reporter_) {
      reporter_ = new WindowReporter(application);
      application->installEventFilter(reporter_);
    }
  }
  using QProxyStyle::polish;

 private:
  WindowReporter* reporter_ = nullptr;
};

}  // namespace

class WindowReporterStylePlugin : public QStylePlugin {
  Q_OBJECT
  Q_PLUGIN_METADATA(IID QStyleFactoryInterface_iid FILE "WindowReporterStyle.json")

 public:
  QStyle* create(const QString& key) override {
    return key.compare(QStringLiteral("qra-window-reporter"), Qt::CaseInsensitive) == 0 ? new ReporterStyle : nullptr;
  }
};

#include "WindowReporterStyle.moc"
