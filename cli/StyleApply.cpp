/*
 * Resolves catalogue style names to the route they take, and runs the AI image-edit route from
 * start to finish. resolveStyle loads the catalogue, finds the named item and, for a distortion or
 * colour-filter route, picks the matching entry from the filter engine. applyImageEditStyle checks
 * the key, makes sure the quota record exists, checks the quota, runs the edit on a network
 * thread, and then stages, pays for and commits the result through the caller's PictureDelivery.
 * Each wait processes main-thread events until a flag set by a callback flips. The SIGINT handler
 * is swapped in only for the upload, and it shares the interrupted flag with the progress ticker.
 */
#include "cli/StyleApply.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QTimer>
#include <atomic>
#include <csignal>

#include "cli/CommandRegistry.h"
#include "cli/Output.h"
#include "cli/Progress.h"
#include "effects/engine/FilterEngine.h"
#include "styling/catalog/LocalStyles.h"
#include "styling/catalog/StyleCatalog.h"
#include "styling/imageedit/ImageEditSettings.h"
#include "styling/imageedit/OpenAIImageEditAPI.h"
#include "styling/quota/CreditManager.h"

namespace gurnbox::cli {
namespace {

// The shell's convention for a command stopped by Ctrl-C.
constexpr int ExitInterrupted = 130;

// A volatile sig_atomic_t is the type a signal handler may set with defined behaviour; the
// upload's ticker reads it.
volatile std::sig_atomic_t interrupted = 0;

void onInterrupt(int)
{
    interrupted = 1;
    // A second Ctrl-C ends the program at once.
    std::signal(SIGINT, SIG_DFL);
}

// Runs the main thread's events until `done` is set.
void waitFor(const bool& done)
{
    // WaitForMoreEvents makes each round sleep until an event comes instead of spinning. `done`
    // must be set by something this thread's events run, or the loop never ends.
    while (!done)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

// Exit 3 with the quota pop-up's title and text, then the console
// explanation, which for the 60-second spacing says how many seconds remain.
int refused(const QuotaResult& quota)
{
    // Without a block reason, code 0 goes to limitPopupTexts.
    const int code = quota.blockReason ? int(*quota.blockReason) : 0;
    const auto texts = limitPopupTexts(code);
    QStringList lines;
    if (texts)
        lines << texts->title << texts->description;
    // The console message is added when there are no pop-up texts, or when the reason is tooSoon.
    // tooSoon with texts gives title, description and message; another reason with texts gives
    // only the title and description.
    if (quota.message && (!texts || quota.blockReason == QuotaBlockReason::tooSoon))
        lines << *quota.message;
    // Falls back to a generic line when there are neither texts nor a message.
    return fail(ExitRefused, lines.isEmpty() ? QStringLiteral("AI edit refused") : lines.join('\n'));
}

QStringList allStyleNames(const StyleCatalog& catalog)
{
    QStringList names;
    // Flattens every category's style names in catalogue order, for the nearest-name suggestions.
    for (const auto& category : catalog.arrAllAffirmations)
        for (const auto& item : category->arrAffirmations)
            names << item->name;
    return names;
}

} // namespace

Outcome<StyleChoice> resolveStyle(const QString& name)
{
    StyleCatalog catalog;
    catalog.loadStyleCatalog();
    // An item that is not found fails with UnknownName and lists the nearest catalogue names.
    const auto found = catalog.findItem(name);
    if (!found.item)
        return Failure(QStringLiteral("unknown style \"%1\"; nearest: %2")
                           .arg(name, nearestNames(name, allStyleNames(catalog)).join(", ")),
                       FailureKind::UnknownName);
    StyleChoice choice;
    choice.item = found.item;
    // The route comes from the category's name, not from the style's.
    choice.route = routeForCategory(found.category->categoryName);
    const FilterEngine& engine = FilterEngine::instance();
    if (choice.route == StyleRoute::Distortion) {
        if (const Distortion* d = distortionToApply(engine.distortions(), name))
            choice.distortion = *d;
    } else if (choice.route == StyleRoute::ColourFilter) {
        if (const FilterWrapper* f = colourFilterToApply(engine.filters(), name))
            choice.colourFilter = *f;
    }
    // A style routed to a distortion or colour filter with no matching engine entry fails plainly,
    // without UnknownName; AI styles need no engine entry.
    if (choice.route != StyleRoute::ImageEdit && !choice.distortion && !choice.colourFilter)
        return Failure(QStringLiteral("the style \"%1\" has no effect in the effect catalogue").arg(name));
    return choice;
}

Outcome<void> imageEditKeyUsable()
{
    const Outcome<QString> key = ImageEditSettings::usableApiKey();
    if (!key)
        return key.failure();
    return {};
}

int applyImageEditStyle(const CategoryItem& item, const EffectImage& picture, const PictureDelivery& delivery)
{
    if (const Outcome<void> key = imageEditKeyUsable(); !key)
        return fail(ExitService, key.error());

    // The record is ensured before the quota is checked; each step waits for its callback before
    // the next one starts.
    CreditManager& credits = CreditManager::shared();
    bool recordChecked = false;
    credits.ensureUserRecord([&] { recordChecked = true; });
    waitFor(recordChecked);

    std::optional<QuotaResult> quota;
    bool checked = false;
    credits.checkQuota([&](const QuotaResult& result) {
        quota = result;
        checked = true;
    });
    waitFor(checked);
    // A refused quota returns before any upload, so no request is sent.
    if (!quota->allowed)
        return refused(*quota);

    // The completion arrives on the network thread; the result is taken on
    // this one.
    struct Answer {
        bool done = false;
        std::optional<Outcome<EffectImage, ServiceError>> edited;
    };
    // Held by shared pointers so that the callback's copies keep the answer and the client alive
    // even if the callback runs late.
    auto answer = std::make_shared<Answer>();
    auto client = std::make_shared<OpenAIImageEditAPI>();
    QObject* mainThread = QCoreApplication::instance();
    const auto task = client->editImage(picture, item.gptPrompt, [answer, mainThread](auto edited) {
        // Posting to the application object queues the write onto the main thread, where waitFor
        // reads `done`.
        QMetaObject::invokeMethod(
            mainThread,
            [answer, edited = std::move(edited)] {
                answer->edited = edited;
                answer->done = true;
            },
            Qt::QueuedConnection);
    });

    // The flag is reset so that a Ctrl-C from an earlier run cannot cancel this one; the handler
    // is installed only after the request has started.
    interrupted = 0;
    auto previousHandler = std::signal(SIGINT, onInterrupt);
    TerminalProgress progress;
    QElapsedTimer elapsed;
    elapsed.start();
    QTimer ticker;
    qint64 shownSecond = -1;
    bool cancelRequested = false;
    // Every 100 ms: cancels the task at most once after Ctrl-C, and redraws the progress line only
    // when the whole second changes. At 2350 ms second is 2, shown once until 3000 ms.
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        if (interrupted && !cancelRequested && task) {
            cancelRequested = true;
            task->cancel();
        }
        const qint64 second = elapsed.elapsed() / 1000;
        if (second != shownSecond && !answer->done) {
            shownSecond = second;
            progress.show(QStringLiteral("AI edit \"%1\": %2 s elapsed (Ctrl-C cancels)").arg(item.name).arg(second));
        }
    });
    ticker.start(100);
    waitFor(answer->done);
    ticker.stop();
    // The previous handler comes back after the wait; if installing ours had failed (SIG_ERR), the
    // default handler is set.
    std::signal(SIGINT, previousHandler == SIG_ERR ? SIG_DFL : previousHandler);
    progress.clear();

    const Outcome<EffectImage, ServiceError>& edited = *answer->edited;
    if (!edited) {
        // A failure after a cancel request exits 130, the shell's code for Ctrl-C; any other
        // failure is the service's error with ExitService.
        if (cancelRequested)
            return fail(ExitInterrupted, QStringLiteral("AI edit cancelled; no credit was used"));
        return fail(ExitService, edited.failure().localizedDescription);
    }

    // The credit goes only for a result that is written, and a result is
    // kept only once it is paid for.
    if (const Outcome<void> staged = delivery.stage(*edited); !staged)
        return fail(ExitFailure, staged.error() + QStringLiteral("; no credit was used"));
    std::optional<QuotaResult> spent;
    // Spends using the document id, credit count and day from the quota check, with the current
    // time in seconds as a fraction.
    credits.consumeCredit(*quota->documentId, *quota->credits, quota->today,
                          QDateTime::currentMSecsSinceEpoch() / 1000.0,
                          [&](const QuotaResult& result) { spent = result; });
    // The same wait as waitFor, here on the optional being filled.
    while (!spent)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    if (!spent->allowed) {
        // A refused spend removes what stage wrote before the refusal is reported.
        delivery.undo();
        return refused(*spent);
    }
    // A spend that went through but could not be recorded still commits; only the warning marks
    // it.
    if (spent->unrecorded)
        printNote(QStringLiteral("gurnbox: warning: the edit was delivered but its credit could not be recorded: %1")
                      .arg(*spent->unrecorded));
    if (const Outcome<void> committed = delivery.commit(); !committed)
        return fail(ExitFailure, committed.error());
    return ExitOk;
}

} // namespace gurnbox::cli
