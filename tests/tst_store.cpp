/*
 * Checks the ini-file store behind platform::TRegIniFile, and the parsers for its stored numbers,
 * with Qt Test. A test that touches files first builds a SeamFixture, which moves the store's root
 * into a folder of its own for as long as it lives. The starting file is then made through the
 * store itself or, for damage and odd spellings, as raw bytes. Changes go through a key object and
 * are saved by Free, after which a new reader or the raw bytes show what was left on disk.
 * Functions ending in _data supply the rows for the test of the same name.
 */
#include "platform/core/store.h"
#include "platform/core/storedvalues.h"
#include "support/seams.h"
#include "support/settings.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSettings>
#include <QTest>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

// Lets the optional travel through QVariant, so that it can be a column for addColumn and QFETCH.
// The macro has to stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(std::optional<qint32>)

namespace {

const QString productKey = u"Software\\Halvorix\\Brenmoor"_s;
// The first level is spelled with a small letter here and a capital in productKey, yet both keys
// must reach the same tree: erasing "Brenmoor" through this one removes the product's file.
const QString makerKey = u"software\\Halvorix"_s;

// Holds the files of the maker's subkeys. Values of the maker's key itself would go to
// Halvorix.conf beside this folder, not inside it.
QString makerFolder(const SeamFixture &seams) {
    return seams.storeRoot() + u"/Halvorix"_s;
}

// A key that knows two sections, as the product's key knows its own.
const platform::KeyLayout layout{{u"Format"_s, {u"Deck"_s, u"Score"_s}},
                                 {u"Winners"_s, {u"Name1"_s, u"Score1"_s}}};

// Opens and frees a key of its own, so the value is on disk when this returns and does not depend
// on another key object the caller may hold.
void storeProductValue(const QString &section, const QString &name, const QString &value) {
    platform::TRegIniFile reg(productKey);
    reg.WriteString(section, name, value);
    reg.Free();
}

// Every value of a store file as "section/name=text", sorted, read afresh.
QStringList storedValues(const QString &file) {
    QSettings settings(file, QSettings::IniFormat);
    QStringList values;
    for (const QString &key : settings.allKeys())
        values << key + u'=' + settings.value(key).toString();
    // Sorting makes the result independent of the order in the file. The comparison goes by
    // character code, capitals before small letters, so expected lists must put "Format/..."
    // before "winners/...".
    values.sort();
    return values;
}

// Lines as a file mangled beyond repair might hold: value lines with names of letters and digits,
// section heads of the layout and others and, unless every line is to parse, random bytes.
QByteArray garbage(qsizetype size, bool parses) {
    // A fixed seed gives the same bytes on each run, so a failure can be repeated.
    QRandomGenerator random(20240610);
    // The unclosed head must stay last: when every line has to parse, the index is drawn from 0 to
    // 2 and cannot reach it.
    const QList<QByteArray> heads{"[Format]", "[winners]", "[Other]", "[Format"};
    QByteArray text;
    // The loop tests the size before it adds a line, so the text can end up longer than asked. The
    // longest line is 79 random bytes and a line feed, well within the 200 spare bytes.
    text.reserve(size + 200);
    while (text.size() < size) {
        // With parses set, kind is 0 to 3: one line in four is a head, the others are values.
        // Otherwise it is 0 to 7, and 4 to 7, about half of the lines, give random bytes.
        const quint32 kind = random.bounded(parses ? 4 : 8);
        if (kind == 0) {
            text += heads[random.bounded(parses ? 3 : 4)];
        } else if (kind < 4) {
            // At least one and at most 11 characters, so no value line is without a name. The text
            // after the equals sign, by contrast, may be empty.
            for (int i = random.bounded(1, 12); i > 0; --i)
                text +=
                    char(random.bounded(2) ? 'a' + random.bounded(26) : '0' + random.bounded(10));
            text += '=';
            for (int i = random.bounded(40); i > 0; --i)
                text += char('a' + random.bounded(26));
        } else {
            // The bytes may include line feeds, zeros and brackets, so one pass can yield several
            // lines or an accidental head.
            for (int i = random.bounded(80); i > 0; --i)
                text += char(random.bounded(256));
        }
        text += '\n';
    }
    return text;
}

mode_t fileMode(const QString &file) {
    struct stat status {};
    // The mask keeps the permission bits with set-id and sticky bits and drops the file type. A
    // failed stat gives 0, which no row expects, so a missing file fails the comparison. Links are
    // followed to their target.
    return ::stat(QFile::encodeName(file).constData(), &status) == 0 ? status.st_mode & 07777 : 0;
}

} // namespace

// Qt Test runs the private slots in the order declared, and a slot with a _data partner once for
// each row. No state is kept in the class: tests that need a store build their own fixture, so
// they can be run singly or reordered.
class StoreTest : public QObject {
    Q_OBJECT
  private slots:
    void textIntegersAndBooleansComeBackAsWritten_data();
    void textIntegersAndBooleansComeBackAsWritten();
    void missingValuesAndSectionsReadAsTheirDefaults();
    void theStoreLivesUnderTheFixtureRootAndNowhereElse();
    void erasingASectionRemovesItAndLeavesTheOthers();
    void erasingASubkeyRemovesItsFileAndAMissingOneIsNoError();
    void aKeyHasSubkeysWhileASectionOrDeeperKeyIsLeft();
    void storedNumbersAreReadByTheirOneRule_data();
    void storedNumbersAreReadByTheirOneRule();
    void onlyPlainDecimalTextIsADecimalNumber_data();
    void onlyPlainDecimalTextIsADecimalNumber();
    void aBooleanIsAnyNumberButZeroOrElseItsDefault_data();
    void aBooleanIsAnyNumberButZeroOrElseItsDefault();
    void aDamagedFileReadsAsFarAsItGoesAndIsStoredCleanNextTime_data();
    void aDamagedFileReadsAsFarAsItGoesAndIsStoredCleanNextTime();
    void readingADamagedFileNeverRewritesIt();
    void aStoreThatCannotBeWrittenRaisesAndLeavesTheOldFile_data();
    void aStoreThatCannotBeWrittenRaisesAndLeavesTheOldFile();
    void aSubkeyThatCannotBeErasedRaises();
    void namesAreReadWithoutRegardToCase_data();
    void namesAreReadWithoutRegardToCase();
    void aWriteLeavesEachNameOnceInItsGivenSpelling();
    void erasingASectionErasesItInEverySpelling();
    void aSaveThroughASymbolicLinkReplacesItsTargetAndKeepsTheLink_data();
    void aSaveThroughASymbolicLinkReplacesItsTargetAndKeepsTheLink();
    void aRewrittenStoreKeepsItsPermissions_data();
    void aRewrittenStoreKeepsItsPermissions();
    void aRepairedKeyKeepsItsKnownValuesAndNothingElse();
    void megabytesOfGarbageLeaveASmallCleanStore_data();
    void megabytesOfGarbageLeaveASmallCleanStore();
    void aStoreBeyondTheSizeLimitReadsAsDamagedAndIsStoredClean_data();
    void aStoreBeyondTheSizeLimitReadsAsDamagedAndIsStoredClean();
    void aWriteLeavesNoScratchCopyAndRemovesThoseOfEndedRuns();
    void aValueWrittenByAnotherInstanceMeanwhileSurvivesAWrite();
};

void StoreTest::textIntegersAndBooleansComeBackAsWritten_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("number");
    QTest::addColumn<bool>("flag");
    QTest::newRow("plain") << "Ann" << 0 << false;
    QTest::newRow("blanks kept") << "  two  blanks " << 1 << true;
    // An empty text is a stored value and must come back empty, not as the default.
    QTest::newRow("empty text") << "" << -1 << true;
    // QSettings reads unquoted commas in an ini file as a list, so this text survives only if it
    // is quoted when stored.
    QTest::newRow("commas") << "a, b,c" << 2147483647 << false;
    // Written without escapes, this text would break out of its line and pass for a Format section
    // with a Score. The number is the smallest int, spelled as a difference because 2147483648
    // does not fit an int literal.
    QTest::newRow("ini syntax") << "[Format]\nScore=2;x" << -2147483647 - 1 << true;
    // QSettings marks typed values such as @Rect with a leading at sign, so a text that begins
    // with one has to be escaped.
    QTest::newRow("cyrillic and at sign") << "@Скромный инкогнито" << -1000000 << false;
    QTest::newRow("quotes and backslash") << "\"C:\\dir\" 'x'" << 12 << true;
}

void StoreTest::textIntegersAndBooleansComeBackAsWritten() {
    QFETCH(QString, text);
    QFETCH(int, number);
    QFETCH(bool, flag);
    // Has to be built before the first key is opened, since the store's root is redirected only
    // while the fixture lives.
    SeamFixture seams;
    {
        platform::TRegIniFile reg(productKey);
        reg.WriteString(u"Winners"_s, u"Name1"_s, text);
        reg.WriteInteger(u"Winners"_s, u"Score1"_s, number);
        reg.WriteBool(u"Format"_s, u"Cursor"_s, flag);
        reg.Free();
    }
    // A second key object, opened after the first was freed, so the values have to come from the
    // file and not from the writer's memory.
    platform::TRegIniFile reg(productKey);
    QCOMPARE(reg.ReadString(u"Winners"_s, u"Name1"_s, u"default"_s), text);
    // The default 99 is in no row, and the boolean below gets the opposite of its expected value
    // as default, so a value that was not found cannot pass for one that was.
    QCOMPARE(reg.ReadInteger(u"Winners"_s, u"Score1"_s, 99), number);
    QCOMPARE(reg.ReadBool(u"Format"_s, u"Cursor"_s, !flag), flag);
    // Looks at the stored text itself: numbers are kept in decimal and booleans as 1 or 0, not as
    // words.
    QCOMPARE(storedSection(seams.storeFile(), u"Winners"_s).value(u"Score1"_s),
             QString::number(number));
    QCOMPARE(storedSection(seams.storeFile(), u"Format"_s).value(u"Cursor"_s),
             flag ? u"1"_s : u"0"_s);
}

void StoreTest::missingValuesAndSectionsReadAsTheirDefaults() {
    SeamFixture seams;
    storeProductValue(u"Format"_s, u"Score"_s, u"1"_s);
    platform::TRegIniFile reg(productKey);
    QCOMPARE(reg.ReadString(u"Winners"_s, u"Name1"_s, u"nobody"_s), u"nobody"_s);
    // Here the section exists and only the value is missing, while the lines around it ask for
    // sections that do not exist. The last comparison is the counterpart: a stored 1 wins over the
    // default 0.
    QCOMPARE(reg.ReadInteger(u"Format"_s, u"Deck"_s, 2), 2);
    QCOMPARE(reg.ReadBool(u"Form"_s, u"Time"_s, true), true);
    QCOMPARE(reg.ReadInteger(u"Format"_s, u"Score"_s, 0), 1);
}

void StoreTest::theStoreLivesUnderTheFixtureRootAndNowhereElse() {
    SeamFixture seams;
    // Even the store's own default root is the fixture's folder while the fixture lives.
    QCOMPARE(QDir(platform::defaultStoreRoot()), QDir(seams.storeRoot()));
    storeProductValue(u"Format"_s, u"Score"_s, u"1"_s);
    QVERIFY(QFileInfo::exists(seams.storeFile()));
}

void StoreTest::erasingASectionRemovesItAndLeavesTheOthers() {
    SeamFixture seams;
    storeProductValue(u"Format"_s, u"Score"_s, u"1"_s);
    storeProductValue(u"Winners"_s, u"Name1"_s, u"Ann"_s);
    {
        platform::TRegIniFile reg(productKey);
        reg.EraseSection(u"Winners"_s);
        // Erasing a section that does not exist must raise nothing and must not disturb the
        // erasure before it.
        reg.EraseSection(u"Nothing"_s);
        reg.Free();
    }
    QVERIFY(storedSection(seams.storeFile(), u"Winners"_s).isEmpty());
    QCOMPARE(storedSection(seams.storeFile(), u"Format"_s).value(u"Score"_s), u"1"_s);
}

void StoreTest::erasingASubkeyRemovesItsFileAndAMissingOneIsNoError() {
    SeamFixture seams;
    storeProductValue(u"Format"_s, u"Score"_s, u"1"_s);
    platform::TRegIniFile reg(makerKey);
    // Seen from the maker's key, "Brenmoor" is a deeper key with a file of its own, so
    // EraseSection removes a whole file here and not a section within one. The second call finds
    // it gone already.
    reg.EraseSection(u"Brenmoor"_s);
    reg.EraseSection(u"Brenmoor"_s);
    reg.Free();
    QVERIFY(!QFileInfo::exists(seams.storeFile()));
    // Erasing what is not there writes nothing either: no file for the maker's own key.
    QVERIFY(!QFileInfo::exists(seams.storeRoot() + u"/Halvorix.conf"_s));
}

void StoreTest::aKeyHasSubkeysWhileASectionOrDeeperKeyIsLeft() {
    SeamFixture seams;
    QVERIFY(!platform::TRegIniFile(makerKey).HasSubKeys());
    storeProductValue(u"Format"_s, u"Score"_s, u"1"_s);
    QVERIFY(platform::TRegIniFile(makerKey).HasSubKeys());
    QVERIFY(platform::TRegIniFile(productKey).HasSubKeys());
    // An empty folder counts as a deeper key too. It keeps HasSubKeys true after Brenmoor is
    // erased, until Other is erased as well.
    QDir().mkpath(makerFolder(seams) + u"/Other"_s);
    {
        platform::TRegIniFile reg(makerKey);
        reg.EraseSection(u"Brenmoor"_s);
        // Asked on the same object before any Free: erasing a deeper key takes effect at once.
        QVERIFY(reg.HasSubKeys());
        reg.EraseSection(u"Other"_s);
        QVERIFY(!reg.HasSubKeys());
    }
}

void StoreTest::storedNumbersAreReadByTheirOneRule_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<std::optional<qint32>>("number");
    const std::optional<qint32> none;
    QTest::newRow("decimal") << "12" << std::optional<qint32>(12);
    QTest::newRow("negative") << "-7" << std::optional<qint32>(-7);
    QTest::newRow("plus sign") << "+3" << std::optional<qint32>(3);
    QTest::newRow("hex 0x") << "0x0C" << std::optional<qint32>(12);
    QTest::newRow("hex 0X mixed case") << "0X1f" << std::optional<qint32>(31);
    QTest::newRow("hex dollar") << "$FF" << std::optional<qint32>(255);
    // Hex without a sign may fill all 32 bits and is taken as a bit pattern: 0xFFFFFFFF is
    // 4294967295 unsigned, which reads as -1. One digit more, as in 0x100000000, is no number.
    QTest::newRow("hex all bits") << "0xFFFFFFFF" << std::optional<qint32>(-1);
    // A sign may stand before the hex prefix and negates the value: 0x10 is 16, so the result is
    // -16.
    QTest::newRow("negative hex") << "-0x10" << std::optional<qint32>(-16);
    QTest::newRow("largest") << "2147483647" << std::optional<qint32>(2147483647);
    QTest::newRow("smallest") << "-2147483648" << std::optional<qint32>(-2147483647 - 1);
    // Out of range means no number at all, neither wrapped around nor cut to the nearest limit.
    QTest::newRow("one beyond largest") << "2147483648" << none;
    QTest::newRow("one beyond smallest") << "-2147483649" << none;
    QTest::newRow("huge") << "99999999999999999999999999" << none;
    QTest::newRow("hex beyond 32 bits") << "0x100000000" << none;
    QTest::newRow("empty") << "" << none;
    QTest::newRow("word") << "abc" << none;
    QTest::newRow("fraction") << "1.5" << none;
    // Blanks are not trimmed, and below, a number followed by other characters is refused whole
    // instead of being read as far as it goes.
    QTest::newRow("leading blank") << " 5" << none;
    QTest::newRow("trailing blank") << "5 " << none;
    QTest::newRow("trailing letters") << "12abc" << none;
    QTest::newRow("bare 0x") << "0x" << none;
    QTest::newRow("bare dollar") << "$" << none;
    QTest::newRow("bare sign") << "-" << none;
    QTest::newRow("double sign") << "--5" << none;
    QTest::newRow("hex digit beyond f") << "0x1G" << none;
    QTest::newRow("hex letters without prefix") << "FF" << none;
    // These are digits by Unicode, and a parser that asks QChar whether a character is a digit
    // would accept them. Only the ASCII digits count.
    QTest::newRow("arabic-indic digits") << u"\u0661\u0662"_s << none;
    QTest::newRow("fullwidth digits") << u"\uff11\uff12"_s << none;
    QTest::newRow("control bytes") << u"\u0001\u0002"_s << none;
}

void StoreTest::storedNumbersAreReadByTheirOneRule() {
    QFETCH(QString, text);
    QFETCH(std::optional<qint32>, number);
    QCOMPARE(platform::parseStoredInteger(text), number);
}

void StoreTest::onlyPlainDecimalTextIsADecimalNumber_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<std::optional<qint32>>("number");
    const std::optional<qint32> none;
    QTest::newRow("help context") << "101" << std::optional<qint32>(101);
    QTest::newRow("negative") << "-5" << std::optional<qint32>(-5);
    // Hex 65 is 101, the number of the first row, and parseStoredInteger's rule would accept this
    // form. The decimal parser must refuse it.
    QTest::newRow("hex 0x") << "0x65" << none;
    QTest::newRow("hex dollar") << "$65" << none;
    QTest::newRow("signed hex") << "-0x65" << none;
    QTest::newRow("word") << "abc" << none;
    QTest::newRow("empty") << "" << none;
    // This is 4294967296 + 101. Cut to 32 bits it would turn into 101, a plausible wrong answer,
    // so the range has to be checked before narrowing.
    QTest::newRow("beyond 32 bits") << "4294967397" << none;
}

void StoreTest::onlyPlainDecimalTextIsADecimalNumber() {
    QFETCH(QString, text);
    QFETCH(std::optional<qint32>, number);
    QCOMPARE(platform::parseDecimalInteger(text), number);
}

void StoreTest::aBooleanIsAnyNumberButZeroOrElseItsDefault_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("defaultValue");
    QTest::addColumn<bool>("value");
    QTest::newRow("one") << "1" << false << true;
    QTest::newRow("seven") << "7" << false << true;
    QTest::newRow("negative") << "-1" << false << true;
    QTest::newRow("zero") << "0" << true << false;
    // Goes through the same number rule as integers, so 0x0 is a real zero and yields false
    // although the default is true.
    QTest::newRow("hex zero") << "0x0" << true << false;
    QTest::newRow("no number, default true") << "yes" << true << true;
    // The word "true" is no number, so the default decides and the result is false.
    QTest::newRow("no number, default false") << "true" << false << false;
}

void StoreTest::aBooleanIsAnyNumberButZeroOrElseItsDefault() {
    QFETCH(QString, stored);
    QFETCH(bool, defaultValue);
    QFETCH(bool, value);
    SeamFixture seams;
    storeProductValue(u"Format"_s, u"Cursor"_s, stored);
    QCOMPARE(platform::TRegIniFile(productKey).ReadBool(u"Format"_s, u"Cursor"_s, defaultValue),
             value);
}

void StoreTest::aDamagedFileReadsAsFarAsItGoesAndIsStoredCleanNextTime_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("deck"); // as read, with the default 2
    QTest::newRow("empty file") << QByteArray() << 2;
    QTest::newRow("garbage lines")
        << QByteArray("garbage\n[Format]\nDeck=5\nno equals sign\n") << 5;
    // A head without its closing bracket still opens its section, so Deck is found under Format.
    QTest::newRow("unclosed section") << QByteArray("[Format\nDeck=5\n[Winners]\nName1=Ann\n") << 5;
    // The content holds zero bytes, where a QByteArray made from a plain literal would end.
    QTest::newRow("binary bytes") << literalBytes("[Format]\nDeck=\x01\xff\xfe\x00\x7f\n"
                                                  "\x00\x00\xc3\x28=\x80\n")
                                  << 2;
    // Too large for 32 bits, so the value counts as no number and the default 2 is returned.
    QTest::newRow("huge number") << QByteArray("[Format]\nDeck=123456789012345678901234567890\n")
                                 << 2;
    // The at-sign forms are how QSettings writes values that are not text. They must read as the
    // default, for Deck and for Score alike.
    QTest::newRow("value of another kind")
        << QByteArray("[Format]\nDeck=@Rect(1 2 3 4)\nScore=@Variant(\\0\\0\\0\\x7f\\0zz)\n") << 2;
    // QSettings would split this into a list. The key must not pick the 3 out of it.
    QTest::newRow("list") << QByteArray("[Format]\nDeck=3, 4\n") << 2;
    QTest::newRow("nameless value") << QByteArray("[Format]\n=7\nDeck=9\n") << 9;
}

void StoreTest::aDamagedFileReadsAsFarAsItGoesAndIsStoredCleanNextTime() {
    QFETCH(QByteArray, content);
    QFETCH(int, deck);
    SeamFixture seams;
    // The section added after the damage has to survive the rewrite: the last check looks for Bob,
    // so reading must not stop at the first bad line.
    writeStoreFile(seams, content + "\n[Winners]\nName2=Bob\n");
    {
        platform::TRegIniFile reg(productKey);
        QCOMPARE(reg.ReadInteger(u"Format"_s, u"Deck"_s, 2), deck);
        QCOMPARE(reg.ReadInteger(u"Format"_s, u"Score"_s, 0), 0);
        reg.WriteInteger(u"Format"_s, u"Deck"_s, 7);
        // Form is in none of the rows' files, so this also shows a new section being added during
        // a repair.
        reg.WriteInteger(u"Form"_s, u"Left"_s, 5);
        reg.Free();
    }
    QVERIFY(storeFileIsClean(seams.storeFile()));
    QCOMPARE(storedSection(seams.storeFile(), u"Format"_s).value(u"Deck"_s), u"7"_s);
    QCOMPARE(storedSection(seams.storeFile(), u"Form"_s).value(u"Left"_s), u"5"_s);
    QCOMPARE(storedSection(seams.storeFile(), u"Winners"_s).value(u"Name2"_s), u"Bob"_s);
}

void StoreTest::readingADamagedFileNeverRewritesIt() {
    SeamFixture seams;
    const QByteArray damaged("garbage\n[Format\nDeck=\x01\xff\n");
    writeStoreFile(seams, damaged);
    {
        platform::TRegIniFile reg(productKey);
        reg.ReadInteger(u"Format"_s, u"Deck"_s, 2);
        // With nothing written before it, Free must leave the file alone. The comparison is of raw
        // bytes, so even a harmless tidying would show.
        reg.Free();
    }
    QCOMPARE(readStoreFile(seams), damaged);
}

void StoreTest::aStoreThatCannotBeWrittenRaisesAndLeavesTheOldFile_data() {
    QTest::addColumn<QByteArray>("old");
    QTest::newRow("clean old file") << QByteArray("[Format]\nDeck=5\n\n[Winners]\nName1=Ann\n");
    QTest::newRow("damaged old file") << QByteArray("garbage\n[Format]\nDeck=5\n");
}

void StoreTest::aStoreThatCannotBeWrittenRaisesAndLeavesTheOldFile() {
    QFETCH(QByteArray, old);
    SeamFixture seams;
    writeStoreFile(seams, old);
    {
        // Declared before the key, so it is destroyed after it and the folder stays locked for the
        // key's whole life. The checks below run once both are gone.
        UnwritableFolder locked(makerFolder(seams));
        platform::TRegIniFile reg(productKey);
        // The write itself is not expected to raise, as the error belongs to Free, where the file
        // is saved. Callers must be ready for StoreError there.
        reg.WriteInteger(u"Format"_s, u"Deck"_s, 7);
        QVERIFY_THROWS_EXCEPTION(platform::StoreError, reg.Free());
    }
    QCOMPARE(readStoreFile(seams), old);
    // Hidden files are listed too, so a temporary or lock file left by the failed save would be
    // noticed.
    QCOMPARE(QDir(makerFolder(seams)).entryList(QDir::Files | QDir::Hidden),
             QStringList{u"Brenmoor.conf"_s});
}

void StoreTest::aSubkeyThatCannotBeErasedRaises() {
    SeamFixture seams;
    storeProductValue(u"Format"_s, u"Score"_s, u"1"_s);
    UnwritableFolder locked(makerFolder(seams));
    platform::TRegIniFile reg(makerKey);
    // Unlike a failed write, this raises from EraseSection itself, without waiting for Free.
    QVERIFY_THROWS_EXCEPTION(platform::StoreError, reg.EraseSection(u"Brenmoor"_s));
    QVERIFY(QFileInfo::exists(seams.storeFile()));
}

void StoreTest::namesAreReadWithoutRegardToCase_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("deck");
    QTest::newRow("as written") << QByteArray("[Format]\nDeck=5\n") << 5;
    QTest::newRow("small section") << QByteArray("[format]\nDeck=5\n") << 5;
    QTest::newRow("small value") << QByteArray("[Format]\ndeck=5\n") << 5;
    QTest::newRow("capitals") << QByteArray("[FORMAT]\nDECK=5\n") << 5;
    // When a name occurs in several spellings, the one asked for wins: 5 is read although the 4
    // comes first in the file.
    QTest::newRow("given spelling wins") << QByteArray("[format]\ndeck=4\n[Format]\nDeck=5\n") << 5;
    QTest::newRow("another name") << QByteArray("[Format]\nDecks=5\n") << 2;
}

void StoreTest::namesAreReadWithoutRegardToCase() {
    QFETCH(QByteArray, content);
    QFETCH(int, deck);
    SeamFixture seams;
    writeStoreFile(seams, content);
    QCOMPARE(platform::TRegIniFile(productKey).ReadInteger(u"Format"_s, u"Deck"_s, 2), deck);
    // The text default "2" matches the numeric default above, so one column of expected numbers
    // serves both ways of reading.
    QCOMPARE(platform::TRegIniFile(productKey).ReadString(u"Format"_s, u"Deck"_s, u"2"_s),
             QString::number(deck));
}

void StoreTest::aWriteLeavesEachNameOnceInItsGivenSpelling() {
    SeamFixture seams;
    // Deck is here twice, as format/deck=4 and Format/DECK=3. Writing Deck=7 must replace both,
    // while winners, which nothing writes to, keeps its small letter.
    writeStoreFile(seams, "[format]\ndeck=4\nscore=1\n[Format]\nDECK=3\n[winners]\nName1=Ann\n");
    {
        platform::TRegIniFile reg(productKey);
        reg.WriteInteger(u"Format"_s, u"Deck"_s, 7);
        reg.WriteInteger(u"Format"_s, u"Score"_s, 2);
        reg.Free();
    }
    QCOMPARE(storedValues(seams.storeFile()),
             (QStringList{u"Format/Deck=7"_s, u"Format/Score=2"_s, u"winners/Name1=Ann"_s}));
    QCOMPARE(platform::TRegIniFile(productKey).sections(),
             (QStringList{u"Format"_s, u"winners"_s}));
}

void StoreTest::erasingASectionErasesItInEverySpelling() {
    SeamFixture seams;
    writeStoreFile(seams, "[winners]\nName1=Ann\n[WINNERS]\nName2=Bob\n[Format]\nDeck=3\n");
    {
        platform::TRegIniFile reg(productKey);
        // Neither section in the file has exactly this spelling, and both have to go.
        reg.EraseSection(u"Winners"_s);
        reg.Free();
    }
    QCOMPARE(storedValues(seams.storeFile()), QStringList{u"Format/Deck=3"_s});
}

void StoreTest::aSaveThroughASymbolicLinkReplacesItsTargetAndKeepsTheLink_data() {
    QTest::addColumn<QByteArray>("old");
    QTest::newRow("clean file") << QByteArray("[Format]\nDeck=5\n");
    QTest::newRow("damaged file") << QByteArray("garbage\n[Format\nDeck=5\n");
}

void StoreTest::aSaveThroughASymbolicLinkReplacesItsTargetAndKeepsTheLink() {
    QFETCH(QByteArray, old);
    SeamFixture seams;
    // As a dotfile manager keeps it: the file in a folder of its own, a link in its place.
    const QString dotfiles = seams.storeRoot() + u"/dotfiles"_s;
    const QString target = dotfiles + u"/Brenmoor.conf"_s;
    QDir().mkpath(dotfiles);
    QDir().mkpath(makerFolder(seams));
    QFile targetFile(target);
    QVERIFY(targetFile.open(QIODevice::WriteOnly));
    targetFile.write(old);
    targetFile.close();
    // A relative link is resolved from the folder it lies in, so ".." leads from Halvorix up to
    // the store root and on to dotfiles.
    QVERIFY(QFile::link(u"../dotfiles/Brenmoor.conf"_s, seams.storeFile()));
    {
        platform::TRegIniFile reg(productKey, layout);
        reg.WriteInteger(u"Format"_s, u"Deck"_s, 7);
        reg.Free();
    }
    // Renaming a new file over the store's path would replace the link with a regular file and
    // leave the target stale. The save has to resolve the link first.
    QVERIFY(QFileInfo(seams.storeFile()).isSymLink());
    QCOMPARE(QFileInfo(seams.storeFile()).symLinkTarget(), target);
    QCOMPARE(storedValues(target), QStringList{u"Format/Deck=7"_s});
    // Nothing else is left behind, neither beside the link nor beside the target.
    QCOMPARE(QDir(makerFolder(seams))
                 .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
             QStringList{u"Brenmoor.conf"_s});
    QCOMPARE(QDir(dotfiles).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{u"Brenmoor.conf"_s});
}

void StoreTest::aRewrittenStoreKeepsItsPermissions_data() {
    QTest::addColumn<QByteArray>("old");
    QTest::addColumn<int>("mode");
    QTest::newRow("clean file, readable by all") << QByteArray("[Format]\nDeck=5\n") << 0644;
    QTest::newRow("clean file, group only") << QByteArray("[Format]\nDeck=5\n") << 0640;
    QTest::newRow("damaged file, readable by all")
        << QByteArray("garbage\n[Format\nDeck=5\n") << 0644;
    QTest::newRow("damaged file, owner only") << QByteArray("garbage\n[Format\nDeck=5\n") << 0600;
    // Only root may write a file that is read-only for all; it stays read-only for all.
    if (::geteuid() == 0)
        QTest::newRow("read-only for all, written by root")
            << QByteArray("[Format]\nDeck=5\n") << 0444;
}

void StoreTest::aRewrittenStoreKeepsItsPermissions() {
    QFETCH(QByteArray, old);
    QFETCH(int, mode);
    SeamFixture seams;
    writeStoreFile(seams, old);
    // Set after the file is written, because the umask would otherwise affect the mode it is
    // created with.
    QCOMPARE(::chmod(QFile::encodeName(seams.storeFile()).constData(), mode_t(mode)), 0);
    {
        platform::TRegIniFile reg(productKey, layout);
        reg.WriteInteger(u"Format"_s, u"Deck"_s, 7);
        reg.Free();
    }
    // Shows first that the file was really rewritten, since an untouched one would keep its
    // permissions anyway.
    QCOMPARE(storedSection(seams.storeFile(), u"Format"_s).value(u"Deck"_s), u"7"_s);
    QCOMPARE(int(fileMode(seams.storeFile())), mode);
}

void StoreTest::aRepairedKeyKeepsItsKnownValuesAndNothingElse() {
    SeamFixture seams;
    // In a damaged file the layout decides what stays and how it is spelled. score=1 becomes
    // Format/Score and name1 becomes Winners/Name1. Junk, Name9 and Other are unknown and go, and
    // so does Deck, whose value is no plain text. Score1 is overwritten, 300 by 400.
    writeStoreFile(seams, "garbage\n[Format\n[format]\nscore=1\nDeck=@Rect(1 2 3 4)\nJunk=x\n"
                          "[WINNERS]\nname1=Ann\nScore1=300\nName9=Eve\n[Other]\nKey=1\n");
    {
        platform::TRegIniFile reg(productKey, layout);
        reg.WriteInteger(u"Winners"_s, u"Score1"_s, 400);
        reg.Free();
    }
    QVERIFY(storeFileIsClean(seams.storeFile()));
    QCOMPARE(storedValues(seams.storeFile()),
             (QStringList{u"Format/Score=1"_s, u"Winners/Name1=Ann"_s, u"Winners/Score1=400"_s}));
}

void StoreTest::megabytesOfGarbageLeaveASmallCleanStore_data() {
    QTest::addColumn<bool>("parses");
    QTest::newRow("random bytes among the lines") << false;
    QTest::newRow("every line parses") << true;
}

void StoreTest::megabytesOfGarbageLeaveASmallCleanStore() {
    QFETCH(bool, parses);
    SeamFixture seams;
    writeStoreFile(seams, "[Format]\nDeck=5\n[Winners]\nName1=Ann\n" + garbage(4 << 20, parses));
    // Confirms the starting point of each row: with parses set, the megabytes count as clean by
    // syntax, so only their content gives them away.
    QCOMPARE(storeFileIsClean(seams.storeFile()), parses);
    {
        platform::TRegIniFile reg(productKey, layout);
        reg.WriteInteger(u"Format"_s, u"Score"_s, 1);
        reg.Free();
    }
    QVERIFY(storeFileIsClean(seams.storeFile()));
    // Four values of a few bytes each: whatever the garbage held, no more than a page is left.
    QVERIFY2(QFileInfo(seams.storeFile()).size() < 4096,
             qPrintable(QString::number(QFileInfo(seams.storeFile()).size())));
    const QStringList values = storedValues(seams.storeFile());
    // Only the value just written is required. The loop below admits the layout's other three
    // names without demanding them.
    QVERIFY(values.contains(u"Format/Score=1"_s));
    for (const QString &value : values) {
        QVERIFY2(value.startsWith(u"Format/Deck="_s) || value.startsWith(u"Format/Score="_s) ||
                     value.startsWith(u"Winners/Name1="_s) ||
                     value.startsWith(u"Winners/Score1="_s),
                 qPrintable(value));
    }
}

void StoreTest::aStoreBeyondTheSizeLimitReadsAsDamagedAndIsStoredClean_data() {
    QTest::addColumn<qint64>("size");
    QTest::addColumn<int>("deck"); // as read, with the default 2
    QTest::addColumn<QStringList>("stored");
    QTest::newRow("at the limit") << platform::storeSizeLimit << 5
                                  << QStringList{u"Format/Deck=5"_s, u"Format/Score=1"_s};
    // One byte over the limit and nothing of the old content is used: Deck reads as its default 2,
    // and the save leaves only the value just written.
    QTest::newRow("a byte beyond")
        << platform::storeSizeLimit + 1 << 2 << QStringList{u"Format/Score=1"_s};
    QTest::newRow("many megabytes, sparse")
        << (qint64(64) << 20) << 2 << QStringList{u"Format/Score=1"_s};
}

void StoreTest::aStoreBeyondTheSizeLimitReadsAsDamagedAndIsStoredClean() {
    QFETCH(qint64, size);
    QFETCH(int, deck);
    QFETCH(QStringList, stored);
    SeamFixture seams;
    // A valid store, padded with comment lines, and beyond a megabyte with a hole.
    const QByteArray head("[Format]\nDeck=5\n");
    // At most one byte more than the limit is really written. For the 64 MiB row, the resize below
    // adds the rest without building it in memory.
    const qint64 filled = qMin(size, platform::storeSizeLimit + 1);
    QByteArray content = head;
    // A full padding line is 80 bytes: a semicolon, 78 letters and a line feed. With one byte to
    // go the letter count is -1, which gives an empty array, so two bytes are added and the
    // truncation below takes one off again.
    while (content.size() < filled)
        content += ';' + QByteArray(qMin<qint64>(78, filled - content.size() - 2), 'x') + '\n';
    content.truncate(filled);
    writeStoreFile(seams, content);
    QVERIFY(QFile::resize(seams.storeFile(), size));
    {
        platform::TRegIniFile reg(productKey, layout);
        QCOMPARE(reg.ReadInteger(u"Format"_s, u"Deck"_s, 2), deck);
        reg.WriteInteger(u"Format"_s, u"Score"_s, 1);
        reg.Free();
    }
    QVERIFY(storeFileIsClean(seams.storeFile()));
    QCOMPARE(storedValues(seams.storeFile()), stored);
}

void StoreTest::aWriteLeavesNoScratchCopyAndRemovesThoseOfEndedRuns() {
    SeamFixture seams;
    writeStoreFile(seams, "[Format]\nDeck=5\n");
    // What a run killed while it wrote leaves behind, and what a running one is working on.
    const QString ended = u"Brenmoor.conf.scratch-999999999-1f2e"_s;
    // The number in the name is a process id. The parent process is alive while the test runs, so
    // its file must be spared, whereas 999999999 is above any id Linux gives out and stands for an
    // ended run.
    const QString running = u"Brenmoor.conf.scratch-%1-3c4d"_s.arg(::getppid());
    // The lock file and the copy with a random ending belong to the ended run's scratch file and
    // have to disappear with it.
    const QStringList leftovers{ended, ended + u".lock"_s, ended + u".aB3dE9"_s, running};
    for (const QString &name : leftovers) {
        QFile file(makerFolder(seams) + u'/' + name);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[Winners]\nName1=Ann\n");
    }
    {
        platform::TRegIniFile reg(productKey, layout);
        reg.WriteInteger(u"Format"_s, u"Deck"_s, 7);
        reg.Free();
    }
    QCOMPARE(QDir(makerFolder(seams))
                 .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
             (QStringList{u"Brenmoor.conf"_s, running}));
    // Working files are no keys of the maker's.
    QCOMPARE(platform::TRegIniFile(makerKey).sections(), QStringList{u"Brenmoor"_s});
}

void StoreTest::aValueWrittenByAnotherInstanceMeanwhileSurvivesAWrite() {
    SeamFixture seams;
    writeStoreFile(seams, "[Format]\nDeck=5\n");
    // Opened before the other key writes Name1 and saved after it. A save that put back what the
    // file held at opening would lose Ann, so Free has to apply only its own change, Deck=7, to
    // the file as it is by then.
    platform::TRegIniFile reg(productKey, layout);
    storeProductValue(u"Winners"_s, u"Name1"_s, u"Ann"_s);
    reg.WriteInteger(u"Format"_s, u"Deck"_s, 7);
    reg.Free();
    QCOMPARE(storedValues(seams.storeFile()),
             (QStringList{u"Format/Deck=7"_s, u"Winners/Name1=Ann"_s}));
}

// Supplies main. The moc include has to follow the class, because Q_OBJECT is used in a source
// file and not in a header.
QTEST_MAIN(StoreTest)
#include "tst_store.moc"
