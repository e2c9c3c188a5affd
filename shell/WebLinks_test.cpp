// The web links: which address each page has, the user guide that ships as the online help, and
// every link and About item of both windows.
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include "core/modRTB.h"
#include "desktop/WebPages.h"
#include "desktop/modHelp.h"
#include "desktop/testing/RecordingDialogService.h"
#include "desktop/testing/RecordingUrlOpener.h"
#include "desktop/testing/TemporarySettings.h"
#include "help/frmAbout.h"
#include "result/frmTarabeadResult.h"
#include "shell/frmMain.h"

using namespace tarabead;
using help::WebPage;

// Lets QTest columns carry the page a row asks for.
Q_DECLARE_METATYPE(tarabead::help::WebPage)

namespace {

// Addresses the tests put in the store, so that every page is told apart from the others.
const QVariantMap OwnAddresses = {{"Links/HomePage", "https://home.example/"},
                                  {"Links/Download", "https://home.example/download"},
                                  {"Links/Donate", "https://home.example/donate"}};

// Writes every pair of the map, none for an empty map, and syncs so fresh stores and raw reads see
// them.
void Store(const testing::TemporarySettings& settings, const QVariantMap& values) {
    auto store = settings.Open();
    for (auto it = values.begin(); it != values.end(); ++it) store->setValue(it.key(), it.value());
    store->sync();
}

// Shows a window and makes it the active one, so that keys reach the focused control.
bool ShowActive(QWidget& window) {
    // The wait returns false when the window does not become active in time, and every caller
    // checks the result.
    window.show();
    QApplication::setActiveWindow(&window);
    return QTest::qWaitForWindowActive(&window);
}

// Clicks the link of a label that holds nothing but the link, on its text.
void ClickLink(QLabel* label) {
    const QRect text = label->contentsRect();
    // A centred label is clicked at its middle; any other is clicked 8 pixels in from the left of
    // its contents, on the vertical middle in both cases.
    const int x = (label->alignment() & Qt::AlignHCenter) ? text.center().x() : text.left() + 8;
    QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(x, text.center().y()));
}

// The window a row names: the main window, or the result window of a reading.
struct EitherWindow {
    // The main window is a member and is built in both cases; only names other than "main" fetch
    // the result window from frmTarabeadResult::Instance(), so window always points at a built
    // window.
    explicit EitherWindow(const QString& which) {
        if (which == "main") {
            window = &main;
        } else {
            result = frmTarabeadResult::Instance();
            window = result;
        }
    }
    ~EitherWindow() {
        if (result) result->cmdBack_Click();  // closes it without ending the program
        // Carries out any pending deferred deletions now, before the member main window is
        // destroyed and the next row starts.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    frmMain main;
    frmTarabeadResult* result = nullptr;
    QMainWindow* window = nullptr;
};

}  // namespace

class WebLinksTest : public QObject {
    Q_OBJECT

  private slots:
    // Rows show the order of sources: a Links/ key of the page's own name holding an address with
    // a host wins; blank text, plain words and an address without a host count as unset; otherwise
    // each page has its built-in default, except help, which takes the guide file and, with no
    // guide, the home page as stored or by default.
    void addressComesFromTheStoreOrTheDefault_data() {
        QTest::addColumn<WebPage>("page");
        QTest::addColumn<QVariantMap>("stored");
        QTest::addColumn<QString>("guide");
        QTest::addColumn<QUrl>("expected");

        const QString guide = "/opt/tarabead/share/tarabead/guide/index.html";
        const QVariantMap none;
        QTest::newRow("home page by default")
            << WebPage::Home << none << guide << QUrl("https://tarabead.org/");
        QTest::newRow("download page by default")
            << WebPage::Download << none << guide << QUrl("https://tarabead.org/download/");
        QTest::newRow("donation page by default")
            << WebPage::Donate << none << guide << QUrl("https://tarabead.org/donate/");
        QTest::newRow("help: the guide that ships with the program")
            << WebPage::Help << none << guide << QUrl::fromLocalFile(guide);
        QTest::newRow("help without a guide: the home page")
            << WebPage::Help << none << QString() << QUrl("https://tarabead.org/");
        // Help without a guide passes through the home page rule, so a stored home page applies to
        // it too.
        QTest::newRow("help without a guide: the home page set in the store")
            << WebPage::Help << QVariantMap{{"Links/HomePage", "https://example.org/astro/"}}
            << QString() << QUrl("https://example.org/astro/");
        QTest::newRow("home page set in the store")
            << WebPage::Home << QVariantMap{{"Links/HomePage", "https://example.org/astro/"}}
            << guide << QUrl("https://example.org/astro/");
        QTest::newRow("download page set in the store")
            << WebPage::Download << QVariantMap{{"Links/Download", "https://example.org/get"}}
            << guide << QUrl("https://example.org/get");
        QTest::newRow("donation page set in the store")
            << WebPage::Donate << QVariantMap{{"Links/Donate", "https://example.org/give"}} << guide
            << QUrl("https://example.org/give");
        QTest::newRow("help set in the store wins over the guide")
            << WebPage::Help << QVariantMap{{"Links/Help", "https://example.org/help"}} << guide
            << QUrl("https://example.org/help");
        // An absolute path is accepted and turned into a file address rather than rejected as
        // having no host.
        QTest::newRow("help set as a file path")
            << WebPage::Help << QVariantMap{{"Links/Help", "/usr/share/doc/tarabead/help.html"}}
            << guide << QUrl("file:///usr/share/doc/tarabead/help.html");
        QTest::newRow("a page's setting is not another page's")
            << WebPage::Download << QVariantMap{{"Links/HomePage", "https://example.org/"}} << guide
            << QUrl("https://tarabead.org/download/");
        QTest::newRow("a blank setting counts as not set")
            << WebPage::Download << QVariantMap{{"Links/Download", "   "}} << guide
            << QUrl("https://tarabead.org/download/");
        QTest::newRow("words that are no address count as not set")
            << WebPage::Donate << QVariantMap{{"Links/Donate", "see our web site"}} << guide
            << QUrl("https://tarabead.org/donate/");
        // "https:" has a scheme but an empty host, so the default is used.
        QTest::newRow("an address without a host counts as not set")
            << WebPage::Home << QVariantMap{{"Links/HomePage", "https:"}} << guide
            << QUrl("https://tarabead.org/");
    }

    void addressComesFromTheStoreOrTheDefault() {
        QFETCH(WebPage, page);
        QFETCH(QVariantMap, stored);
        QFETCH(QString, guide);
        QFETCH(QUrl, expected);
        testing::TemporarySettings settings;
        Store(settings, stored);
        // The store from Open lives until the end of this statement, long enough for the call.
        QCOMPARE(help::WebPageAddress(page, *settings.Open(), guide), expected);
    }

    void userGuideShipsWithTheProgram() {
        const QString path = help::FindUserGuide();
        QVERIFY2(!path.isEmpty(), "no user guide found beside the program or in the build tree");
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString html = QString::fromUtf8(file.readAll());
        QVERIFY(html.contains("<title>Tarabead"));

        // It opens from the disk as it is: no style sheet, script or picture of its own.
        for (const char* outside : {"<link", "<script", "src=", "<img", "@import"}) {
            QVERIFY2(!html.contains(outside), outside);
        }
        // url( followed by # refers within the document and is allowed; url( followed by anything
        // else is taken as a file.
        QVERIFY2(!html.contains(QRegularExpression("url\\((?!#)")), "url() of a file");
        // Every link within the page leads somewhere.
        const QRegularExpression anchor("href=\"#([^\"]+)\"");
        // Each in-page link's target name must appear as an id somewhere in the same file.
        for (const QRegularExpressionMatch& match : anchor.globalMatch(html)) {
            QVERIFY2(html.contains(QString("id=\"%1\"").arg(match.captured(1))),
                     qPrintable(match.captured(0)));
        }
        // It names the controls as the windows do.
        for (const char* caption :
             {"Get My Tarabead Reading", "Daylight Saving Time", "Time Zone",
              "Open Previously Saved Reading", "Nakshatra Details", "Tarabead Results",
              "Check for Software Update", "Online Help", "Visit Us Online", "Donate"}) {
            // Each caption must appear in the guide as written, so renaming a control means
            // editing the guide too.
            QVERIFY2(html.contains(caption), caption);
        }
    }

    void everyLinkOfBothWindowsOpensItsPage_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("control");
        QTest::addColumn<WebPage>("page");
        // Five rows per window: four menu actions, named alike in both, and the link label, whose
        // name differs, Label8 in the main window and Label61 in the result window.
        for (const QString window : {"main", "result"}) {
            const QString label = window == "main" ? "Label8" : "Label61";
            // Captures window by reference, so each row's name reads like "result window: Donate".
            const auto row = [&](const QString& control, WebPage page, const char* what) {
                QTest::newRow(qPrintable(QString("%1 window: %2").arg(window, what)))
                    << window << control << page;
            };
            row("mnuOnline", WebPage::Help, "Help > Online Help");
            row("mnuVisit", WebPage::Home, "Help > Visit Us Online");
            row("mnuUpdate", WebPage::Download, "Help > Check for Software Update");
            row("mnuDonate", WebPage::Donate, "Donate");
            row(label, WebPage::Home, "the link line");
        }
    }

    void everyLinkOfBothWindowsOpensItsPage() {
        QFETCH(QString, window);
        QFETCH(QString, control);
        QFETCH(WebPage, page);

        testing::TemporarySettings settings;
        // Own addresses put every page on one test host, so an address falling back to a built-in
        // default is caught at the check below.
        QVariantMap stored = OwnAddresses;
        // An update question that is due: no link asks it, and none changes its date.
        stored.insert("Settings/" + QString::fromLatin1(modRTB::EncodeText("Duration").c_str()),
                      QString::fromLatin1(modRTB::EncodeText("2020-01-01").c_str()));
        Store(settings, stored);
        const QByteArray before = settings.RawBytes();
        testing::RecordingDialogService dialogs;
        ScopedDialogService useRecorder(dialogs);
        testing::RecordingUrlOpener browser;
        // The expected address comes from the same lookup, so the test checks which page each
        // control asks for; the next check makes sure the lookup used the store, or for help the
        // guide, which must then be found.
        const QUrl expected = help::WebPageAddress(page, *settings.Open(), help::FindUserGuide());
        QVERIFY(page == WebPage::Help ? expected.isLocalFile() : expected.host() == "home.example");

        EitherWindow either(window);
        QVERIFY(ShowActive(*either.window));
        // A control name is tried first as an action; only when none has that name is it looked up
        // as a label.
        if (auto* action = either.window->findChild<QAction*>(control)) {
            action->trigger();
        } else {
            auto* label = either.window->findChild<QLabel*>(control);
            QVERIFY(label);
            ClickLink(label);
        }

        QCOMPARE(browser.Opened, QList<QUrl>{expected});
        QVERIFY(dialogs.Messages.empty());
        // The file is byte for byte as stored, so no link wrote the update date or anything else.
        QCOMPARE(settings.RawBytes(), before);
    }

    // With no browser the page cannot open; the user is told so and given the address to copy,
    // whichever way the page was asked for.
    void aPageNoBrowserOpensIsToldWithItsAddress_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("address");
        QTest::newRow("F1") << "F1"
                            << "https://home.example/help";
        QTest::newRow("the link line") << "Label8"
                                       << "https://home.example/";
        // The search address joins city, state and country from the three text boxes, spaces as
        // %20, ahead of the two search words.
        QTest::newRow("the latitude and longitude search")
            << "Command1"
            << "https://duckduckgo.com/?q=Pune%20Maharashtra%20India%20Latitude%20Longitude";
        // Yes to a due update question opens the download page, which also fails here.
        QTest::newRow("the update question's Yes") << "update"
                                                   << "https://home.example/download";
    }

    void aPageNoBrowserOpensIsToldWithItsAddress() {
        QFETCH(QString, how);
        QFETCH(QString, address);
        testing::TemporarySettings settings;
        QVariantMap stored = OwnAddresses;
        stored.insert("Links/Help", "https://home.example/help");
        Store(settings, stored);
        testing::RecordingDialogService dialogs;
        // Only the update row asks a question; the others use no answer.
        dialogs.Answers = {MessageAnswer::Yes};
        ScopedDialogService useRecorder(dialogs);
        testing::RecordingUrlOpener browser;
        // Every open now fails, yet each attempt is still recorded in Opened, as the check below
        // expects.
        browser.Accept = false;

        frmMain window;
        QVERIFY(ShowActive(window));
        if (how == "F1") {
            // F1 opens the help page, which the store sets to an address here rather than the
            // guide.
            QTest::keyClick(&window, Qt::Key_F1);
        } else if (how == "Label8") {
            ClickLink(window.Label8);
        } else if (how == "Command1") {
            window.txtCity->setText("Pune");
            window.txtState->setText("Maharashtra");
            window.txtCountry->setText("India");
            window.Command1->click();
        } else {
            // Stores an old date just before the check, so the question is due and Yes leads to
            // the failing open.
            auto store = settings.Open();
            store->setValue(
                "Settings/" + QString::fromLatin1(modRTB::EncodeText("Duration").c_str()),
                QString::fromLatin1(modRTB::EncodeText("2020-01-01").c_str()));
            // The same store object is passed, so the value just set is read without a sync.
            modHelp::CheckForUpdate(*store, QDate(2026, 12, 13));
        }

        QCOMPARE(browser.Opened, QList<QUrl>{QUrl(address)});
        const QStringList texts = dialogs.MessageTexts();
        QCOMPARE(texts.size(), how == "update" ? 2 : 1);  // the question, then the notice
        QVERIFY2(texts.back().startsWith("No web browser could open this page."),
                 qPrintable(texts.back()));
        // The address closes the notice after a blank line, so the user can copy it.
        QVERIFY2(texts.back().endsWith("\n\n" + address), qPrintable(texts.back()));
    }

    // The desktop's opener xdg-open starts whatever it finds and gives up only later, with its
    // exit status: no browser at all is status 3.
    void theDesktopsOpenerGivingUpIsToldToo_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("told");
        QTest::newRow("no browser found (3)") << 3 << true;
        QTest::newRow("the action failed (4)") << 4 << true;
        QTest::newRow("opened (0)") << 0 << false;
    }

    void theDesktopsOpenerGivingUpIsToldToo() {
        QFETCH(int, status);
        QFETCH(bool, told);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString seen = folder.filePath("seen");
        // A shell script named xdg-open that writes its first argument to the seen file and exits
        // with the row's status.
        QFile script(folder.filePath("xdg-open"));
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write(QStringLiteral("#!/bin/sh\nprintf '%s' \"$1\" > '%1'\nexit %2\n")
                         .arg(seen)
                         .arg(status)
                         .toUtf8());
        script.close();
        // Owner read, write and run, so the shell can start the script from its first line.
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        const QByteArray path = qgetenv("PATH");
        // Putting the folder first on PATH makes this script the opener found.
        qputenv("PATH", QFile::encodeName(folder.path()) + ":" + path);
        testing::RecordingDialogService dialogs;
        ScopedDialogService useRecorder(dialogs);

        const QUrl page("https://home.example/a%20page");
        // Starting the opener succeeds whatever its status, so the call returns true; failure can
        // only come later, from the exit status.
        QVERIFY(OpenExternalUrl(page));
        // PATH is restored once the call has returned, so later tests find the real opener.
        qputenv("PATH", path);
        // Waits until the script has written, since it runs apart from the test.
        QTRY_VERIFY(QFileInfo(seen).size() > 0);
        QFile given(seen);
        QVERIFY(given.open(QIODevice::ReadOnly));
        // The opener receives the fully encoded address, with %20 kept.
        QCOMPARE(QString::fromUtf8(given.readAll()), page.toString(QUrl::FullyEncoded));
        if (told) {
            // The notice arrives only after the script exits, hence the retrying compare.
            QTRY_COMPARE(dialogs.MessageTexts(), QStringList{PageNotOpenedMessage(page)});
            QVERIFY(PageNotOpenedMessage(page).endsWith("https://home.example/a%20page"));
        } else {
            // Gives the exit status time to arrive before checking that no notice came.
            QTest::qWait(300);
            QVERIFY(dialogs.Messages.empty());
        }
    }

    void aboutShowsModallyOverEitherWindowAndReturnsToIt_data() {
        QTest::addColumn<QString>("window");
        QTest::newRow("main window") << "main";
        QTest::newRow("result window") << "result";
    }

    void aboutShowsModallyOverEitherWindowAndReturnsToIt() {
        QFETCH(QString, window);
        EitherWindow either(window);
        QVERIFY(ShowActive(*either.window));

        int shown = 0;
        // The runner replaces how the About box is shown; it checks parent and modality, closes
        // the box with OK, and the runner it returns is put back right after the trigger.
        const AboutBoxRunner previous = SetAboutBoxRunner([&](frmAbout& box) {
            ++shown;
            QCOMPARE(box.parentWidget(), either.window);
            QCOMPARE(box.windowModality(), Qt::ApplicationModal);
            box.show();
            // While shown, the box must be the modal widget blocking the rest of the program.
            QCOMPARE(QApplication::activeModalWidget(), &box);
            QTest::mouseClick(box.cmdOK, Qt::LeftButton);
            QVERIFY(!box.isVisible());
            QCOMPARE(box.result(), int(QDialog::Accepted));
        });
        either.window->findChild<QAction*>("mnuAbout")->trigger();
        SetAboutBoxRunner(previous);

        // One box per trigger, none left modal afterwards, and the window beneath still shown.
        QCOMPARE(shown, 1);
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        QVERIFY(either.window->isVisible());
    }
};

QTEST_MAIN(WebLinksTest)
#include "WebLinks_test.moc"
