// The daily quota against both document stores: the embedded SQLite file and
// a real PostgreSQL server (started by the ctest fixture in tests.cmake).
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QUrlQuery>
#include <QUuid>
#include <atomic>
#include <gtest/gtest.h>

#include "platform/Log.h"
#include "platform/MainQueue.h"
#include "platform/NotificationCenter.h"
#include "platform/PreferencesStore.h"
#include "styling/quota/CreditManager.h"
#include "styling/quota/DeviceIdentifier.h"
#include "styling/quota/FirebaseService.h"
#include "styling/quota/PostgresDocumentStore.h"
#include "styling/quota/SqliteDocumentStore.h"
#include "tests/styling/EventWait.h"

using namespace gurnbox;

namespace {

// Selects the DocumentStore implementation that a parameterized case runs against. Both suites are
// instantiated with both values at the end of the file.
enum class Backend {
    SQLite,
    PostgreSQL
};

// Gives each instantiation a readable suffix, so case names end in /SQLite or /PostgreSQL instead
// of the parameter's index.
std::string backendName(const testing::TestParamInfo<Backend>& info)
{
    return info.param == Backend::SQLite ? "SQLite" : "PostgreSQL";
}

// Hands every call on to another store; the stand-ins below change one call.
class ForwardingStore : public DocumentStore {
public:
    // Takes shared ownership of the wrapped store, so the inner connection lives exactly as long
    // as the wrapper that a service opened.
    explicit ForwardingStore(std::shared_ptr<DocumentStore> inner) : inner_(std::move(inner)) {}
    Outcome<std::vector<Document>> query(const QString& c, const QString& f, const QVariant& v) override
    {
        return inner_->query(c, f, v);
    }
    Outcome<std::optional<Document>> read(const QString& c, const QString& id) override { return inner_->read(c, id); }
    Outcome<void> write(const QString& c, const QString& id, const QVariantMap& f, bool m) override
    {
        return inner_->write(c, id, f, m);
    }
    Outcome<void> update(const QString& c, const QString& id, const QVariantMap& f) override
    {
        return inner_->update(c, id, f);
    }
    Outcome<QDateTime> serverTime() override { return inner_->serverTime(); }
    Outcome<bool> updateAtomically(const QString& c, const QString& id, const Change& change) override
    {
        return inner_->updateAtomically(c, id, change);
    }
    QString kind() const override { return inner_->kind(); }

protected:
    std::shared_ptr<DocumentStore> inner_;
};

// A store that loses the server-time document, as a database without a
// usable clock would.
class ClocklessStore : public ForwardingStore {
public:
    using ForwardingStore::ForwardingStore;
    // Only the "ServerTime" collection is hidden. It comes back as a successful result holding no
    // document rather than as an error, which the "server time unreadable" quota case turns into
    // serverTimeUnavailable.
    Outcome<std::optional<Document>> read(const QString& c, const QString& id) override
    {
        if (c == "ServerTime")
            return std::optional<Document>();
        return inner_->read(c, id);
    }
};

// A distant store: every query takes a while, and it notes the thread it
// runs on.
class SlowStore : public ForwardingStore {
public:
    // The reference points at an atomic owned by the test, so the test's variable must outlive
    // every store that the service opens.
    SlowStore(std::shared_ptr<DocumentStore> inner, std::atomic<QThread*>& seenOn)
        : ForwardingStore(std::move(inner)), seenOn_(seenOn)
    {
    }
    Outcome<std::vector<Document>> query(const QString& c, const QString& f, const QVariant& v) override
    {
        // Recording the thread before sleeping lets the test check where queries ran. It is atomic
        // because the service's thread writes it while the test thread reads it.
        seenOn_ = QThread::currentThread();
        // Half a second is well beyond the 200 ms return bound and the ten 20 ms ticks that
        // ASlowStoreNeverHoldsTheMainThread checks for.
        QThread::msleep(500);
        return inner_->query(c, f, v);
    }

private:
    std::atomic<QThread*>& seenOn_;
};

class BackendTest : public testing::TestWithParam<Backend> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        // For PostgreSQL the URL's "host" query item names a socket folder. If that folder is
        // absent, the case is skipped instead of failed.
        if (GetParam() == Backend::PostgreSQL) {
            const QString socketFolder =
                QUrlQuery(QUrl(QStringLiteral(GURNBOX_TEST_POSTGRES_URL))).queryItemValue("host");
            if (!QDir(socketFolder).exists())
                GTEST_SKIP() << "no PostgreSQL server; start one with tests/styling/postgres.sh start "
                             << socketFolder.toStdString();
        }
        // The SQLite file lives in the case's own temporary folder, so it starts empty. The
        // PostgreSQL database is shared by all cases and runs, which is why cases use freshDevice.
        store = openStore();
        ASSERT_TRUE(store->opened()) << store->opened().error().toStdString();
    }

    // A connection of its own to the test's database: the test's `store`
    // serves this thread, a service opens another on its own thread.
    std::shared_ptr<SqlDocumentStore> openStore() const
    {
        // Each call opens a separate connection to the same database file or URL, so a service
        // thread never shares the test thread's connection.
        if (GetParam() == Backend::SQLite)
            return std::make_shared<SqliteDocumentStore>(folder.filePath("documents.sqlite"));
        return std::make_shared<PostgresDocumentStore>(QUrl(QStringLiteral(GURNBOX_TEST_POSTGRES_URL)));
    }
    FirebaseService::StoreOpener opener() const
    {
        // Captures this, so a service built from this opener must be destroyed before the fixture.
        // Each call yields a new connection.
        return [this] { return std::shared_ptr<DocumentStore>(openStore()); };
    }

    // A device identifier no other case or run uses, so cases share one
    // database without seeing each other's records.
    static QString freshDevice() { return DeviceIdentifier::fromMachineId(QUuid::createUuid().toByteArray()); }

    // Removed with its contents when the fixture is destroyed, which takes the SQLite file and
    // preferences file with it.
    QTemporaryDir folder;
    std::shared_ptr<SqlDocumentStore> store;
};

// An empty subclass that gives store-only cases their own suite name and instantiation, separate
// from QuotaTest.
class DocumentStoreTest : public BackendTest {};

TEST_P(DocumentStoreTest, Operations)
{
    const QString device = freshDevice();
    // Overwrite replaces the whole document; merge keeps unnamed fields.
    ASSERT_TRUE(
        store->write("Users", device + "a", {{"deviceId", device}, {"credits", qint64(3)}, {"note", "x"}}, false));
    // Written with merge off, so this replaces the first write and the "note" field is gone, as
    // checked next.
    ASSERT_TRUE(store->write("Users", device + "a", {{"credits", qint64(4)}, {"deviceId", device}}, false));
    auto a = store->read("Users", device + "a");
    ASSERT_TRUE(a.ok() && *a);
    EXPECT_FALSE((*a)->fields.contains("note"));
    // With merge on, only "note" is written and the credits of 4 from the previous write survive.
    ASSERT_TRUE(store->write("Users", device + "a", {{"note", "y"}}, true));
    a = store->read("Users", device + "a");
    EXPECT_EQ((*a)->fields.value("credits").toLongLong(), 4);
    EXPECT_EQ((*a)->fields.value("note").toString(), "y");

    // Integers and doubles keep their types; a changed type replaces the old.
    ASSERT_TRUE(store->update("Users", device + "a", {{"credits", 4.0}, {"lastApiCall", qint64(7)}}));
    a = store->read("Users", device + "a");
    // Updating credits with 4.0 turns the stored integer into a double. Later checks rely on types
    // being preserved this way.
    EXPECT_EQ((*a)->fields.value("credits").typeId(), QMetaType::Double);
    EXPECT_EQ((*a)->fields.value("lastApiCall").typeId(), QMetaType::LongLong);

    // Updating a document that does not exist fails and creates nothing.
    EXPECT_FALSE(store->update("Users", device + "missing", {{"credits", qint64(1)}}));
    // Reading a missing document succeeds but yields an empty optional, so dereferencing the
    // outcome gives false.
    EXPECT_FALSE(*store->read("Users", device + "missing"));

    // A query returns matches oldest first, and a value is only ever data.
    ASSERT_TRUE(store->write("Users", device + "b", {{"deviceId", device}}, false));
    // Both records a and b carry this deviceId, and they come back in the order they were written.
    auto found = store->query("Users", "deviceId", device);
    ASSERT_TRUE(found.ok());
    ASSERT_EQ(found->size(), 2u);
    EXPECT_EQ((*found)[0].id, device + "a");
    EXPECT_EQ((*found)[1].id, device + "b");
    // The quote characters in the value are matched literally. No stored deviceId equals the
    // value, so the query succeeds with no rows.
    found = store->query("Users", "deviceId", device + "' OR '1'='1");
    ASSERT_TRUE(found.ok()) << found.error().toStdString();
    EXPECT_TRUE(found->empty());
    // A field name containing SQL punctuation makes the query fail outright instead of returning
    // rows.
    EXPECT_FALSE(store->query("Users", "deviceId') OR (1=1", device).ok());

    // The server timestamp is the store's clock at the write.
    const qint64 before = QDateTime::currentMSecsSinceEpoch();
    // The serverTimestamp value is replaced by the store's own clock when written, so reading it
    // back gives a date-time between before and after.
    ASSERT_TRUE(store->write("ServerTime", "now", {{"timestamp", FirebaseService::serverTimestamp()}}, false));
    const qint64 after = QDateTime::currentMSecsSinceEpoch();
    const auto stamp = store->read("ServerTime", "now");
    ASSERT_TRUE(stamp && *stamp);
    const QDateTime time = (*stamp)->fields.value("timestamp").toDateTime();
    // One second of slack on each side of the window the write happened in.
    EXPECT_GE(time.toMSecsSinceEpoch(), before - 1000);
    EXPECT_LE(time.toMSecsSinceEpoch(), after + 1000);
}

class QuotaTest : public BackendTest {
protected:
    void SetUp() override
    {
        BackendTest::SetUp();
        // A skip or a fatal assertion in the base SetUp leaves store unusable, so preferences is
        // not created and the case body does not run.
        if (IsSkipped() || HasFatalFailure())
            return;
        preferences = std::make_unique<PreferencesStore>(folder.filePath("preferences.json"));
    }

    // Turns the asynchronous checkQuota into a plain return value. The completion must run exactly
    // once, and only after checkQuota has returned.
    QuotaResult check(CreditManager& manager)
    {
        std::optional<QuotaResult> result;
        manager.checkQuota([&](const QuotaResult& r) {
            EXPECT_FALSE(result) << "completion called twice";
            result = r;
        });
        EXPECT_FALSE(result) << "completion called before checkQuota returned";
        EXPECT_TRUE(test::waitUntil([&] { return result.has_value(); }));
        // If the wait timed out, a default QuotaResult is returned so the case goes on to report
        // failed expectations instead of throwing.
        return result.value_or(QuotaResult{});
    }

    // Both stores run on this machine's clock. Starting a case early in a
    // second keeps the server's whole second equal to the one the case was
    // written against.
    static qint64 freshServerSecond()
    {
        // Waits while past the half second. For example, at 12.700 s it sleeps in 20 ms steps
        // until about 13.000 and returns 13, leaving at least half a second before the second
        // changes.
        while (QDateTime::currentMSecsSinceEpoch() % 1000 > 500)
            QThread::msleep(20);
        return QDateTime::currentSecsSinceEpoch();
    }

    std::unique_ptr<PreferencesStore> preferences;
    // On a virtual clock, delayed work runs only when the test calls queue.advance. This is how
    // the one-second wait before a credit write is stepped through.
    MainQueue queue{MainQueue::Clock::Virtual};
    NotificationCenter notifications;
};

// One row of EdgeCases. Records are built from the server second and that second's date strings,
// so expectations stay fixed whenever the case runs.
struct QuotaCase {
    const char* name;
    // Fields of the device's records relative to the server second S; a
    // lastApiCall of NaN leaves the field out, an empty list means no record.
    std::vector<std::function<QVariantMap(qint64 s, QString today, QString yesterday)>> records;
    // When set, the service opens ClocklessStore wrappers, so the server-time read finds no
    // document.
    bool clockless = false;
    // Empty means the check is expected to be allowed.
    std::optional<QuotaBlockReason> reason;
    QString message;
    int credits = 0;  // when allowed; also the "Credits" mirror after the check
    // Index into the ids written for this case, in write order.
    int document = 0; // which record an allowed check picked
};

// Credits are stored as qint64 and lastApiCall as a double, the types the checks accept. An empty
// lastApiCall leaves the field out.
QVariantMap user(qint64 credits, QString reset, std::optional<double> lastApiCall)
{
    QVariantMap fields{{"credits", credits}, {"lastCreditReset", reset}};
    if (lastApiCall)
        fields.insert("lastApiCall", *lastApiCall);
    return fields;
}

TEST_P(QuotaTest, EdgeCases)
{
    using R = QuotaBlockReason;
    // The expected waits follow from 60 minus the elapsed whole seconds. Examples: 30 s gives a
    // wait of 30; 59.9 s truncates to 59, giving 1; a lastApiCall 100 s ahead gives an elapsed of
    // -100, so 160; exactly 60 s is allowed.
    const std::vector<QuotaCase> cases{
        {"no record", {}, false, R::userNotFound, "User not found."},
        {"no credits left today",
         {[](qint64, QString t, QString) { return user(0, t, 0.0); }},
         false,
         R::dailyLimitReached,
         "Daily limit reached. Come back tomorrow.",
         0},
        {"new day resets an empty allowance",
         {[](qint64 s, QString, QString y) { return user(0, y, double(s - 3600)); }},
         false,
         std::nullopt,
         "",
         20},
        {"30 seconds after the last edit",
         {[](qint64 s, QString t, QString) { return user(5, t, double(s - 30)); }},
         false,
         R::tooSoon,
         "Wait 30 seconds before next call.",
         5},
        {"59.9 seconds truncates to 59",
         {[](qint64 s, QString t, QString) { return user(5, t, double(s) - 59.9); }},
         false,
         R::tooSoon,
         "Wait 1 seconds before next call.",
         5},
        {"exactly 60 seconds",
         {[](qint64 s, QString t, QString) { return user(5, t, double(s - 60)); }},
         false,
         std::nullopt,
         "",
         5},
        {"device clock ahead of the server",
         {[](qint64 s, QString t, QString) { return user(5, t, double(s + 100)); }},
         false,
         R::tooSoon,
         "Wait 160 seconds before next call.",
         5},
        {"no lastApiCall field",
         {[](qint64, QString t, QString) { return user(2, t, std::nullopt); }},
         false,
         std::nullopt,
         "",
         2},
        {"credits stored as a double read as 0",
         {[](qint64, QString t, QString) {
             // Credits given as the double 5.0 are expected to count as zero, so the day's limit
             // is reported reached.
             return QVariantMap{{"credits", 5.0}, {"lastCreditReset", t}};
         }},
         false,
         R::dailyLimitReached,
         "Daily limit reached. Come back tomorrow.",
         0},
        {"lastCreditReset not text resets the day",
         {[](qint64, QString, QString) {
             // A reset date that is a number rather than text is expected to count as a new day,
             // granting 20 credits.
             return QVariantMap{{"credits", qint64(0)}, {"lastCreditReset", qint64(1)}};
         }},
         false,
         std::nullopt,
         "",
         20},
        {"two records: the first one counts",
         {[](qint64, QString t, QString) { return user(3, t, 0.0); },
          [](qint64, QString t, QString) { return user(0, t, 0.0); }},
         false,
         std::nullopt,
         "",
         3,
         0},
        {"server time unreadable",
         {[](qint64, QString t, QString) { return user(5, t, 0.0); }},
         true,
         R::serverTimeUnavailable,
         "Could not verify server time."},
    };

    for (const QuotaCase& c : cases) {
        // Adds the case name to every failure reported inside this iteration.
        SCOPED_TRACE(c.name);
        // A new device per case keeps earlier cases' records out of this case's query by deviceId.
        const QString device = freshDevice();
        // Taken before any record is written. The records, today, yesterday and the expected
        // serverSeconds all derive from this one second.
        const qint64 s = freshServerSecond();
        const QString today = QDateTime::fromSecsSinceEpoch(s).toString("yyyy-MM-dd");
        const QString yesterday = QDateTime::fromSecsSinceEpoch(s - 86400).toString("yyyy-MM-dd");
        QStringList ids;
        for (const auto& record : c.records) {
            QVariantMap fields = record(s, today, yesterday);
            fields.insert("deviceId", device);
            // ids keeps write order, so document 0 is the first record written. That is the one
            // "two records: the first one counts" expects.
            ids << DocumentStore::generateId();
            ASSERT_TRUE(store->write("Users", ids.last(), fields, false));
        }
        // Preferences persist across loop iterations. Clearing the mirror lets the case check that
        // blocked results before the day check leave it absent.
        preferences->remove("Credits");
        FirebaseService service(
            c.clockless ? FirebaseService::StoreOpener([this] { return std::make_shared<ClocklessStore>(openStore()); })
                        : opener());
        CreditManager manager(service, *preferences, device, queue, notifications);

        // Collects log lines written only while this object lives, so each case sees only its own
        // check's messages.
        LogCapture log;
        const QuotaResult result = check(manager);
        if (c.reason) {
            EXPECT_FALSE(result.allowed);
            EXPECT_EQ(result.blockReason, c.reason);
            EXPECT_EQ(result.message.value_or(""), c.message);
            EXPECT_TRUE(log.contains(c.message));
            // A blocked result never carries a document id.
            EXPECT_FALSE(result.documentId);
        } else {
            EXPECT_TRUE(result.allowed);
            EXPECT_FALSE(result.blockReason);
            EXPECT_EQ(result.credits, c.credits);
            // For allowed cases this names the record that was picked. QStringList::value yields
            // an empty string for an index past the end.
            EXPECT_EQ(result.documentId, ids.value(c.document));
            // Equal to s because freshServerSecond left at least half a second before the clock
            // moves on.
            EXPECT_EQ(result.serverSeconds, double(s));
            EXPECT_EQ(result.today, today);
            EXPECT_TRUE(log.contains("✅ Call allowed."));
        }
        // The mirror follows every check that got past the day check.
        if (c.reason == R::dailyLimitReached || c.reason == R::tooSoon || !c.reason)
            EXPECT_EQ(preferences->intValue("Credits"), c.credits);
        else
            EXPECT_FALSE(preferences->contains("Credits"));
        // A check never changes the user's record.
        for (int i = 0; i < ids.size(); ++i)
            EXPECT_EQ((*store->read("Users", ids[i]))->fields, [&] {
                // Calling the same builder with the same s and dates rebuilds exactly what was
                // written, so any change made by the check shows up as a mismatch.
                QVariantMap f = c.records[i](s, today, yesterday);
                f.insert("deviceId", device);
                return f;
            }());
    }
}

TEST_P(QuotaTest, UserRecordIsCreatedOnceAndCreditsAreConsumed)
{
    const QString device = freshDevice();
    FirebaseService service(opener());
    CreditManager manager(service, *preferences, device, queue, notifications);

    {
        LogCapture log;
        bool done = false;
        // The first call finds no record for this device, creates one with 20 credits and mirrors
        // that into preferences.
        manager.ensureUserRecord([&] { done = true; });
        ASSERT_TRUE(test::waitUntil([&] { return done; }));
        EXPECT_TRUE(log.contains("NEW USER=="));
        EXPECT_TRUE(log.contains("✅ User initialized"));
        EXPECT_EQ(preferences->intValue("Credits"), 20);
    }
    {
        LogCapture log;
        bool done = false;
        // The second call finds the record, and the query below confirms that no duplicate was
        // created.
        manager.ensureUserRecord([&] { done = true; });
        ASSERT_TRUE(test::waitUntil([&] { return done; }));
        EXPECT_TRUE(log.contains("✅ Existing user found"));
    }
    auto records = store->query("Users", "deviceId", device);
    ASSERT_EQ(records->size(), 1u);
    const QVariantMap created = (*records)[0].fields;
    EXPECT_EQ(created.value("credits"), QVariant(qint64(20)));
    EXPECT_EQ(created.value("lastApiCall"), QVariant(0.0));
    EXPECT_EQ(created.value("lastCreditReset"), QDate::currentDate().toString("yyyy-MM-dd"));

    // Yesterday's empty allowance: the check grants the new day's 20, and the
    // edit writes 19 with today's date.
    ASSERT_TRUE(store->update("Users", (*records)[0].id, {{"credits", qint64(0)}, {"lastCreditReset", "2001-01-01"}}));
    // The return value is not needed. The call only moves the check to early in a second, as in
    // EdgeCases.
    freshServerSecond();
    const QuotaResult result = check(manager);
    ASSERT_TRUE(result.allowed);
    // The stored reset date is in the past, so the check grants the full 20 instead of the 0 now
    // stored.
    ASSERT_EQ(result.credits, 20);

    int homeUpdates = 0;
    // Counts UpdateHome notifications; exactly one is expected after a credit is consumed.
    notifications.addObserver("UpdateHome", [&](const QVariant&) { ++homeUpdates; });
    LogCapture log;
    bool consumed = false;
    // Has a fractional part, so the check below also shows that lastApiCall is stored unrounded.
    const double deviceTime = 1765000000.25;
    manager.consumeCredit(*result.documentId, *result.credits, result.today, deviceTime, [&](const QuotaResult& spent) {
        EXPECT_TRUE(spent.allowed);
        consumed = true;
    });
    // At 0.9 s of virtual time the delayed write has not run, so its banner is not yet logged.
    queue.advance(0.9);
    EXPECT_FALSE(log.contains("-=-=-=-=- UPDATE CREDIT -=-=-=-=-")) << "the record is written a second later";
    // Reaching 1.0 s runs the scheduled write.
    queue.advance(0.1);
    ASSERT_TRUE(test::waitUntil([&] { return consumed; }));
    EXPECT_EQ(log.lines().first(), "-=-=-=-=- UPDATE CREDIT -=-=-=-=-");
    EXPECT_TRUE(log.contains("✅ Credit consumed."));
    EXPECT_EQ(homeUpdates, 1);
    // The mirror drops from 20 to 19, matching the record.
    EXPECT_EQ(preferences->intValue("Credits"), 19);
    const QVariantMap after = (*store->read("Users", (*records)[0].id))->fields;
    EXPECT_EQ(after.value("credits"), QVariant(qint64(19)));
    EXPECT_EQ(after.value("lastApiCall"), QVariant(deviceTime));
    EXPECT_EQ(after.value("lastCreditReset"), *result.today);

    // The edit just recorded (device time far in the past) does not hold up
    // the next check, but one stamped now does.
    ASSERT_TRUE(
        store->update("Users", (*records)[0].id, {{"lastApiCall", double(QDateTime::currentSecsSinceEpoch())}}));
    // A lastApiCall of the current second leaves under 60 seconds elapsed, so the check is
    // refused.
    EXPECT_EQ(check(manager).blockReason, QuotaBlockReason::tooSoon);
}

TEST_P(QuotaTest, ASlowStoreNeverHoldsTheMainThread)
{
    std::atomic<QThread*> storeThread{nullptr};
    // Every connection the service opens is wrapped, so every query sleeps 500 ms and records its
    // thread.
    FirebaseService service([&] { return std::make_shared<SlowStore>(openStore(), storeThread); });
    CreditManager manager(service, *preferences, freshDevice(), queue, notifications);

    QElapsedTimer elapsed;
    elapsed.start();
    bool ensured = false;
    manager.ensureUserRecord([&] { ensured = true; });
    // The store needs at least 500 ms, so returning within 200 ms shows ensureUserRecord does not
    // wait for it.
    EXPECT_LT(elapsed.elapsed(), 200) << "the call returned before the store answered";
    // The main thread goes on handling events while the store works.
    int ticks = 0;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&] { ++ticks; });
    ticker.start(20);
    ASSERT_TRUE(test::waitUntil([&] { return ensured; }));
    // At least ten 20 ms ticks means the event loop kept running for about 200 ms or more while
    // the store worked.
    EXPECT_GE(ticks, 10);
    EXPECT_NE(storeThread.load(), nullptr);
    // The query ran on a thread other than the test's main thread.
    EXPECT_NE(storeThread.load(), QThread::currentThread());

    // The steps keep their order: the record made above is found by the check.
    const QuotaResult result = check(manager);
    EXPECT_TRUE(result.allowed);
    EXPECT_EQ(result.credits, 20);
}

TEST_P(QuotaTest, EditsRunningAtOnceEachPayAndTheSpacingHolds)
{
    const QString device = freshDevice();
    const QString id = DocumentStore::generateId();
    // Uses the local date, the same date format the check reports as today, so the record needs no
    // reset.
    const QString today = QDateTime::currentDateTime().toString("yyyy-MM-dd");
    ASSERT_TRUE(store->write(
        "Users", id, {{"deviceId", device}, {"credits", qint64(5)}, {"lastCreditReset", today}, {"lastApiCall", 0.0}},
        false));

    // Three devices' worth of services, each with its own connection, as
    // three processes on one device would have; all three checks pass
    // before any edit has been paid for.
    constexpr int edits = 3;
    // Services and managers stay alive until the end, so every pending consumption can still
    // complete.
    std::vector<std::unique_ptr<FirebaseService>> services;
    std::vector<std::unique_ptr<CreditManager>> managers;
    std::vector<QuotaResult> checks;
    for (int i = 0; i < edits; ++i) {
        services.push_back(std::make_unique<FirebaseService>(opener()));
        managers.push_back(
            std::make_unique<CreditManager>(*services.back(), *preferences, device, queue, notifications));
        // All three checks read 5 credits and a lastApiCall of 0, so each is allowed even though
        // only one credit write can pass.
        checks.push_back(check(*managers.back()));
        ASSERT_TRUE(checks.back().allowed);
    }

    LogCapture log;
    std::vector<std::optional<QuotaResult>> spent(edits);
    const double now = double(QDateTime::currentSecsSinceEpoch());
    // All three writes are queued one second ahead on the virtual clock and use the same
    // lastApiCall.
    for (int i = 0; i < edits; ++i)
        managers[size_t(i)]->consumeCredit(id, *checks[size_t(i)].credits, checks[size_t(i)].today, now,
                                           [&spent, i](const QuotaResult& r) { spent[size_t(i)] = r; });
    // Releases all three writes at once, so they run concurrently against the same record.
    queue.advance(1.0);
    ASSERT_TRUE(test::waitUntil(
        [&] { return std::all_of(spent.begin(), spent.end(), [](auto& r) { return r.has_value(); }); }));

    const auto paid = std::count_if(spent.begin(), spent.end(), [](auto& r) { return r->allowed; });
    // The first paid write stamps lastApiCall with now, so the other two see less than 60 seconds
    // elapsed and are refused as tooSoon.
    EXPECT_EQ(paid, 1) << "the first edit to be paid for holds the next ones off for 60 seconds";
    for (const auto& r : spent) {
        if (!r->allowed) {
            EXPECT_EQ(r->blockReason, QuotaBlockReason::tooSoon);
        }
    }
    // With one paid edit the record goes from 5 to 4.
    EXPECT_EQ((*store->read("Users", id))->fields.value("credits"), QVariant(qint64(5 - paid)));
    // The banner is expected twice per paid edit, so a refused edit logs none.
    EXPECT_EQ(log.lines().count("-=-=-=-=- UPDATE CREDIT -=-=-=-=-"), 2 * paid);
}

TEST_P(DocumentStoreTest, AtomicUpdatesFromSeveralConnectionsAllCount)
{
    const QString id = DocumentStore::generateId();
    ASSERT_TRUE(store->write("Counters", id, {{"count", qint64(0)}}, false));
    // Increments from several threads, each with its own connection: a lost
    // update would leave the count short.
    constexpr int threads = 4, each = 10;
    std::vector<std::unique_ptr<QThread>> workers;
    std::atomic<int> failures{0};
    for (int t = 0; t < threads; ++t) {
        // Each worker opens its own connection on its own thread and performs ten increments. The
        // lambda captures by reference, which is valid because every worker is waited on below.
        workers.emplace_back(QThread::create([&] {
            auto own = openStore();
            for (int i = 0; i < each; ++i) {
                auto outcome =
                    own->updateAtomically("Counters", id, [](const std::optional<Document>& current, const QDateTime&) {
                        return std::optional<QVariantMap>({{"count", current->fields.value("count").toLongLong() + 1}});
                    });
                // Counts both errors and increments that were not applied.
                if (!outcome.ok() || !*outcome)
                    ++failures;
            }
        }));
        workers.back()->start();
    }
    for (auto& worker : workers)
        worker->wait();
    EXPECT_EQ(failures, 0);
    // Four threads times ten increments gives 40. Any lost update would leave the count below
    // that.
    EXPECT_EQ((*store->read("Counters", id))->fields.value("count"), QVariant(qint64(threads * each)));

    // Declining changes nothing; a missing document is an error once there is a change.
    auto declined = store->updateAtomically("Counters", id, [](auto, auto) { return std::optional<QVariantMap>(); });
    EXPECT_TRUE(declined.ok());
    EXPECT_FALSE(*declined);
    // The change is applied to an id with no document, which is expected to fail rather than
    // create one.
    auto missing = store->updateAtomically("Counters", "absent", [](auto, auto) {
        return std::optional<QVariantMap>({{"count", qint64(1)}});
    });
    EXPECT_FALSE(missing.ok());
}

// Both suites run every case once against each backend.
INSTANTIATE_TEST_SUITE_P(Backends, DocumentStoreTest, testing::Values(Backend::SQLite, Backend::PostgreSQL),
                         backendName);
INSTANTIATE_TEST_SUITE_P(Backends, QuotaTest, testing::Values(Backend::SQLite, Backend::PostgreSQL), backendName);

} // namespace
