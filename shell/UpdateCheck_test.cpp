// The update question at start-up: at most once every 14 days, remembered in the settings store
// under an encoded key and value, and never blocking the start.
#include <QDate>
#include <QTemporaryDir>
#include <QtTest>
#include <optional>
#include <string>

#include "core/modRTB.h"
#include "desktop/modHelp.h"
#include "desktop/testing/RecordingDialogService.h"
#include "desktop/testing/RecordingUrlOpener.h"
#include "desktop/testing/TemporarySettings.h"
#include "shell/Startup.h"
#include "shell/frmMain.h"

using namespace tarabead;

// QTest data columns and QFETCH need their types known to the meta-type system; these two let rows
// hold an optional stored date and the answer the recorder gives.
Q_DECLARE_METATYPE(std::optional<QDate>)
Q_DECLARE_METATYPE(tarabead::MessageAnswer)

namespace {

// Compared character for character with the recorded message text, newline included, so any change
// to the program's wording must be made here as well.
const QString Question =
    "There maybe an update to this software available\nDo you want to check for an update?";
// The one address a Yes answer may open; rows expecting no download compare against an empty list
// instead.
const QUrl DownloadPage("https://tarabead.org/download/");

// EncodeText("Duration"): every code of the word shifted up by 85.
const QString StoredKey = "Settings/" + QString::fromLatin1("\x99\xCA\xC7\xB6\xC9\xBE\xC4\xC3");

// Runs the program's own encoder on the text's bytes and reads the result back as Latin-1, so each
// encoded byte becomes one character, the way the store holds it.
QString Encoded(const QString& text) {
    return QString::fromLatin1(modRTB::EncodeText(text.toStdString()).c_str());
}

// Inverse of Encoded: takes the Latin-1 bytes of a stored value and decodes them into readable
// text.
QString Decoded(const QString& text) {
    return QString::fromLatin1(modRTB::DecodeText(text.toLatin1().toStdString()).c_str());
}

// The date the store holds, as the program would read it back.
QString StoredDate(const testing::TemporarySettings& settings) {
    return Decoded(settings.Open()->value(StoredKey).toString());
}

// Writes an already encoded value under the stored key; sync puts it on disk so the next Open and
// any raw read see it.
void StoreRaw(const testing::TemporarySettings& settings, const QString& encodedValue) {
    auto store = settings.Open();
    store->setValue(StoredKey, encodedValue);
    store->sync();
}

// One start of the program on the day given: a fresh view of the store, as after a restart.
void StartOn(const testing::TemporarySettings& settings, QDate today) {
    // The store object dies when this returns, so each call reads only what an earlier start wrote
    // to disk.
    auto store = settings.Open();
    modHelp::CheckForUpdate(*store, today);
}

}  // namespace

class UpdateCheckTest : public QObject {
    Q_OBJECT

  private slots:
    // Rows show the rule for a readable stored date: the question comes only when stored and today
    // lie more than 14 days apart in either direction, and whenever it comes today is stored
    // whatever the answer; otherwise the stored date stays untouched, except on a first start,
    // which stores today without asking.
    void questionFollowsTheFourteenDayRule_data() {
        QTest::addColumn<std::optional<QDate>>("stored");
        QTest::addColumn<QDate>("today");
        QTest::addColumn<MessageAnswer>("answer");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<QDate>("storedAfter");
        QTest::addColumn<bool>("downloadOpened");

        const QDate today(2024, 3, 1);
        const auto no = MessageAnswer::No;
        const auto yes = MessageAnswer::Yes;
        QTest::newRow("first start: nothing asked, today stored")
            << std::optional<QDate>() << today << yes << false << today << false;
        // February has 29 days this year, so the stored day is exactly 14 days back: the limit
        // itself does not ask.
        QTest::newRow("14 days after, across a leap day: nothing asked, date kept")
            << std::optional(QDate(2024, 2, 16)) << today << yes << false << QDate(2024, 2, 16)
            << false;
        QTest::newRow("15 days after, Yes: asked, today stored, download page opened")
            << std::optional(QDate(2024, 2, 15)) << today << yes << true << today << true;
        QTest::newRow("15 days after, No: asked, today stored, nothing opened")
            << std::optional(QDate(2024, 2, 15)) << today << no << true << today << false;
        // 11 days to the year's end plus 4 into the next make 15, so the change of year must not
        // upset the count.
        QTest::newRow("15 days after, across a year end: asked")
            << std::optional(QDate(2023, 12, 20)) << QDate(2024, 1, 4) << no << true
            << QDate(2024, 1, 4) << false;
        QTest::newRow("years after: asked")
            << std::optional(QDate(2019, 3, 1)) << today << no << true << today << false;
        // A stored day later than today is measured the same way; exactly 14 days ahead is still
        // within the limit.
        QTest::newRow("14 days ahead (clock set back): nothing asked, date kept")
            << std::optional(QDate(2024, 3, 15)) << today << yes << false << QDate(2024, 3, 15)
            << false;
        QTest::newRow("20 days ahead: asked, today stored")
            << std::optional(QDate(2024, 3, 21)) << today << yes << true << today << true;
    }

    void questionFollowsTheFourteenDayRule() {
        QFETCH(std::optional<QDate>, stored);
        QFETCH(QDate, today);
        QFETCH(MessageAnswer, answer);
        QFETCH(bool, asked);
        QFETCH(QDate, storedAfter);
        QFETCH(bool, downloadOpened);

        testing::TemporarySettings settings;
        if (stored) StoreRaw(settings, Encoded(stored->toString(Qt::ISODate)));
        testing::RecordingDialogService dialogs;
        // The recorder hands this answer to the one question; rows where nothing is asked never
        // use it.
        dialogs.Answers = {answer};
        ScopedDialogService useRecorder(dialogs);
        testing::RecordingUrlOpener browser;

        StartOn(settings, today);

        if (asked) {
            QCOMPARE(dialogs.Messages.size(), std::size_t{1});
            const testing::RecordedMessage& message = dialogs.Messages.front();
            QCOMPARE(message.Title, QString("Tarabead"));
            QCOMPARE(message.Text, Question);
            QCOMPARE(message.Icon, MessageIcon::Information);
            QCOMPARE(message.Buttons, MessageButtons::YesNo);
        } else {
            QCOMPARE(dialogs.Messages.size(), std::size_t{0});
        }
        QCOMPARE(StoredDate(settings), storedAfter.toString(Qt::ISODate));
        QCOMPARE(browser.Opened, downloadOpened ? QList<QUrl>{DownloadPage} : QList<QUrl>{});
    }

    void questionComesBackAcrossRestarts() {
        testing::TemporarySettings settings;
        testing::RecordingDialogService dialogs;
        ScopedDialogService useRecorder(dialogs);
        testing::RecordingUrlOpener browser;

        const QDate first(2024, 3, 1);
        const struct {
            int day;  // days after the first start
            bool asked;
        } starts[] = {{0, false},  {10, false}, {14, false}, {15, true},
                      {20, false}, {29, false}, {30, true},  {30, false}};
        for (const auto& start : starts) {
            const std::size_t before = dialogs.Messages.size();
            StartOn(settings, first.addDays(start.day));
            // Counts only the messages added by this start. Day 0 stores itself silently; day 15
            // is one past the limit and stores 15; days 20 and 29 are 5 and 14 past that; day 30
            // is 15 past and asks; the repeat on day 30 finds today stored.
            QVERIFY2(dialogs.Messages.size() - before == (start.asked ? 1u : 0u),
                     qPrintable(QString("start on day %1").arg(start.day)));
        }
        QVERIFY(browser.Opened.isEmpty());  // every question was answered No
    }

    void keyAndValueAreStoredEncoded() {
        testing::TemporarySettings settings;
        StartOn(settings, QDate(2024, 3, 1));

        // Read back exactly, through a fresh store: the encoded key, the encoded ISO date.
        auto store = settings.Open();
        store->beginGroup("Settings");
        // mid(9) drops the nine characters of "Settings/", so the group must hold exactly the
        // encoded key and nothing else.
        QCOMPARE(store->childKeys(), QStringList{StoredKey.mid(9)});
        store->endGroup();
        // The value is the encoded ISO text of the start day, compared byte for byte as Latin-1.
        QCOMPARE(store->value(StoredKey).toString(),
                 QString::fromLatin1("\x87\x85\x87\x89\x82\x85\x88\x82\x85\x86"));

        // Neither the plain word nor the plain date reaches the file.
        const QByteArray raw = settings.RawBytes();
        QVERIFY2(raw.contains("[Settings]"), raw.constData());
        // The file spells the encoded key's bytes as percent escapes, followed by the equals sign
        // of its value.
        QVERIFY2(raw.contains("%99%CA%C7%B6%C9%BE%C4%C3="), raw.constData());
        QVERIFY2(!raw.contains("Duration"), raw.constData());
        QVERIFY2(!raw.contains("2024"), raw.constData());
    }

    // Each value is encoded properly, so decoding succeeds and only reading the text as an ISO
    // date fails: a locale short date, a day that does not exist, trailing time text, and a word.
    void unreadableStoredValueStopsWithoutAskingOrWriting_data() {
        QTest::addColumn<QString>("storedValue");
        QTest::newRow("a short date of the user's locale") << Encoded("01/02/24");
        QTest::newRow("a day that does not exist") << Encoded("2024-02-30");
        QTest::newRow("a date with more after it") << Encoded("2024-02-01 10:00");
        QTest::newRow("a word") << Encoded("soon");
    }

    void unreadableStoredValueStopsWithoutAskingOrWriting() {
        QFETCH(QString, storedValue);
        testing::TemporarySettings settings;
        StoreRaw(settings, storedValue);
        const QByteArray before = settings.RawBytes();
        testing::RecordingDialogService dialogs;
        dialogs.Answers = {MessageAnswer::Yes};
        ScopedDialogService useRecorder(dialogs);
        testing::RecordingUrlOpener browser;

        StartOn(settings, QDate(2024, 3, 1));

        QCOMPARE(dialogs.Messages.size(), std::size_t{0});
        QVERIFY(browser.Opened.isEmpty());
        // Same bytes as before the start: the program neither rewrote the bad value nor stored
        // today.
        QCOMPARE(settings.RawBytes(), before);
    }

    void startupAsksAndGoesOnToTheMainWindow() {
        testing::TemporarySettings settings;
        const QDate today(2026, 3, 1);
        // Fifteen days back, one past the limit, so the question is due on this start.
        const QDate daysAgo = today.addDays(-15);
        StoreRaw(settings, Encoded(daysAgo.toString(Qt::ISODate)));
        testing::RecordingDialogService dialogs;
        dialogs.Answers = {MessageAnswer::Yes};
        ScopedDialogService useRecorder(dialogs);
        testing::RecordingUrlOpener browser;
        // The lock path lies in a fresh temporary folder, so no file is found at it from an
        // earlier run.
        QTemporaryDir lockFolder;

        const auto store = settings.Open();
        StartupSequence startup(lockFolder.filePath("tarabead.lock"), *store, today);
        // Run must come back with the main window shown after the question was answered, so the
        // check does not stop the start.
        QCOMPARE(startup.Run(), StartupSequence::Outcome::MainWindowShown);

        QCOMPARE(dialogs.MessageTexts(), QStringList{Question});
        QCOMPARE(browser.Opened, QList<QUrl>{DownloadPage});
        QVERIFY(startup.MainWindow() && startup.MainWindow()->isVisible());
        const QDate stored = QDate::fromString(StoredDate(settings), Qt::ISODate);
        QCOMPARE(stored, today);
    }
};

// QTEST_MAIN builds the application and runs each private slot; the moc include is needed because
// the Q_OBJECT class is declared in this source file.
QTEST_MAIN(UpdateCheckTest)
#include "UpdateCheck_test.moc"
