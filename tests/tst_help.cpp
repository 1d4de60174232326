#include "platform/help.h"

#include <QApplication>
#include <QTest>
#include <QTextBrowser>

namespace {

QTextBrowser *helpWindow() {
    for (QWidget *window : QApplication::topLevelWidgets())
        if (auto *browser = qobject_cast<QTextBrowser *>(window); browser && browser->isVisible())
            return browser;
    return nullptr;
}

} // namespace

class HelpTest : public QObject {
    Q_OBJECT
  private slots:
    void cleanup();
    void helpFilesMapToTheirCompiledTexts_data();
    void helpFilesMapToTheirCompiledTexts();
    void contentsOpenTheHelpWindowAtTheTop();
    void aTopicOpensAtItsContextNumber_data();
    void aTopicOpensAtItsContextNumber();
    void anEmptyOrUnknownHelpFileOpensNothing_data();
    void anEmptyOrUnknownHelpFileOpensNothing();
};

void HelpTest::cleanup() {
    if (QTextBrowser *window = helpWindow())
        window->close();
}

void HelpTest::helpFilesMapToTheirCompiledTexts_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("heading");
    QTest::newRow("English") << "Brenmoor (eng).hlp"
                             << "Rules of the game";
    QTest::newRow("Russian") << "Brenmoor (rus).hlp"
                             << "Правила игры";
}

void HelpTest::helpFilesMapToTheirCompiledTexts() {
    QFETCH(QString, file);
    QFETCH(QString, heading);
    QFile text(platform::helpResource(file));
    QVERIFY2(text.open(QIODevice::ReadOnly), qPrintable(text.fileName()));
    const QString html = QString::fromUtf8(text.readAll());
    QVERIFY(html.contains(heading));
    // Every topic the windows and controls point at has its anchor.
    for (const int topic : {101, 102, 201, 204, 301, 401})
        QVERIFY2(html.contains(QString("<a name=\"%1\">").arg(topic)),
                 qPrintable(QString::number(topic)));
}

void HelpTest::contentsOpenTheHelpWindowAtTheTop() {
    platform::showHelpWindow({"Brenmoor (eng).hlp", platform::HelpCommand::Contents, 0});
    QTextBrowser *window = helpWindow();
    QVERIFY(window);
    QCOMPARE(window->windowTitle(), QString("Brenmoor (eng).hlp"));
    QVERIFY(window->toPlainText().contains("Contents"));
    QVERIFY(window->source().fragment().isEmpty());
}

void HelpTest::aTopicOpensAtItsContextNumber_data() {
    QTest::addColumn<int>("topic");
    QTest::newRow("options") << 101;
    QTest::newRow("player name") << 401;
}

void HelpTest::aTopicOpensAtItsContextNumber() {
    QFETCH(int, topic);
    platform::showHelpWindow({"Brenmoor (rus).hlp", platform::HelpCommand::Context, topic});
    QTextBrowser *window = helpWindow();
    QVERIFY(window);
    QCOMPARE(window->source().fragment(), QString::number(topic));
}

void HelpTest::anEmptyOrUnknownHelpFileOpensNothing_data() {
    QTest::addColumn<QString>("file");
    QTest::newRow("no help file in the language") << "";
    QTest::newRow("a file the program does not carry") << "Brenmoor (deu).hlp";
}

void HelpTest::anEmptyOrUnknownHelpFileOpensNothing() {
    QFETCH(QString, file);
    platform::showHelpWindow({file, platform::HelpCommand::Contents, 0});
    QVERIFY(!helpWindow());
}

QTEST_MAIN(HelpTest)
#include "tst_help.moc"
