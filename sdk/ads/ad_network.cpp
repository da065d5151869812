/*
 * Queues callbacks by game-clock time and runs the due ones on a single worker thread while the
 * main thread waits. Each frame lateUpdate moves the clock, lets the simulated user close the
 * current ad, then pumps the queue. The queue and its sequence counter are shared between threads
 * under mutex_; the ad on screen and its close action belong to the main thread. An ad is shown by
 * beginShow, then setCloseAction, and ends through closeShowingAd or endShow.
 */
#include "sdk/ads/ad_network.h"

#include <unistd.h>

#include <algorithm>

#include "engine/core/world.h"
#include "sdk/ads/mobile_ads.h"

namespace sdk::ads {

// One thread that runs batches handed over by the main thread.
struct AdNetwork::Worker {
    std::mutex mutex;
    std::condition_variable wake;
    std::vector<std::function<void()>> batch;
    bool busy = false;
    bool stop = false;
    std::thread::id id;
    // Threads do not survive a fork, so a different getpid() later means there is no thread here
    // to join.
    pid_t pid = getpid();
    std::thread thread;

    Worker() {
        thread = std::thread([this] { loop(); });
        std::unique_lock lock(mutex);
        // id is set before the constructor returns, so onWorkerThread() can compare against it
        // from the first batch on.
        wake.wait(lock, [this] { return id != std::thread::id(); });
    }
    ~Worker() {
        {
            std::lock_guard lock(mutex);
            stop = true;
        }
        wake.notify_all();
        thread.join();
    }
    void loop() {
        std::unique_lock lock(mutex);
        id = std::this_thread::get_id();
        wake.notify_all();
        for (;;) {
            wake.wait(lock, [this] { return stop || busy; });
            if (stop) return;
            auto work = std::move(batch);
            batch.clear();
            // Callbacks run without the worker's mutex; it is taken again only to report the batch
            // done.
            lock.unlock();
            for (auto& w : work) w();
            lock.lock();
            busy = false;
            wake.notify_all();
        }
    }
    // Blocks until the whole batch has run. Calling it from a callback would wait for ever, since
    // the worker would be waiting for itself.
    void run(std::vector<std::function<void()>> work) {
        std::unique_lock lock(mutex);
        batch = std::move(work);
        busy = true;
        wake.notify_all();
        wake.wait(lock, [this] { return !busy; });
    }
};

AdNetwork::AdNetwork() { configure(settings_); }

AdNetwork::~AdNetwork() {
    // A forked copy of the game has no worker thread behind the object: leave it be.
    if (worker_ && worker_->pid != getpid()) (void)worker_.release();
}

void AdNetwork::configure(const NetworkSettings& settings) {
    settings_ = settings;
    online_.store(settings.online);
    random_.seed(settings.seed);
}

void AdNetwork::setOnline(bool online) {
    settings_.online = online;
    online_.store(online);
}

void AdNetwork::executeInUpdate(std::function<void()> work) {
    // Until useMainThread or the first lateUpdate supplies a dispatcher, the work is dropped.
    if (auto* main = mainThread_.load()) main->post(std::move(work));
}

void AdNetwork::schedule(double delaySeconds, std::function<void()> work) {
    std::lock_guard lock(mutex_);
    queue_.push_back({now_ + std::max(0.0, delaySeconds), nextSeq_++, std::move(work)});
}

std::size_t AdNetwork::pendingCallbacks() const {
    std::lock_guard lock(mutex_);
    return queue_.size();
}

AdNetwork::Worker& AdNetwork::worker() {
    if (worker_ && worker_->pid != getpid()) (void)worker_.release();  // a fork: the thread stayed behind
    if (!worker_) worker_ = std::make_unique<Worker>();
    return *worker_;
}

bool AdNetwork::onWorkerThread() const { return worker_ && worker_->id == std::this_thread::get_id(); }

void AdNetwork::pump(double clockNow) {
    now_ = clockNow;
    // Repeats because a callback may schedule more work with no delay, which is then due at this
    // same clock time.
    for (;;) {
        std::vector<Item> due;
        {
            std::lock_guard lock(mutex_);
            // Items still in the future move to the front and stay queued; those from split onward
            // are taken out. The lock ends with this block, as callbacks may call schedule(),
            // which needs it.
            auto split = std::stable_partition(queue_.begin(), queue_.end(),
                                               [&](const Item& i) { return i.due > clockNow; });
            due.assign(std::make_move_iterator(split), std::make_move_iterator(queue_.end()));
            queue_.erase(split, queue_.end());
        }
        if (due.empty()) return;
        // Ties go by scheduling order: (due 2.0, seq 5), (1.5, 7) and (2.0, 3) run as seq 7, 3, 5.
        std::sort(due.begin(), due.end(),
                  [](const Item& a, const Item& b) { return a.due != b.due ? a.due < b.due : a.seq < b.seq; });
        std::vector<std::function<void()>> work;
        work.reserve(due.size());
        for (auto& item : due) work.push_back(std::move(item.work));
        worker().run(std::move(work));
    }
}

void AdNetwork::lateUpdate(engine::World& world) {
    if (!mainThread_.load()) mainThread_.store(&world.dispatcher());
    now_ = world.time().unscaledTime();
    if (automaticUser && showing_) {
        const NetworkSettings& s = settings_;
        // The extra half second keeps a watched rewarded ad past the threshold closeShowingAd
        // tests: with watchSeconds 5 it closes from 5.5 s on, and 5.5 >= 5 earns the reward.
        double stay = s.user == UserChoice::Close ? s.closeEarlySeconds
                      : showing_->rewarded        ? s.watchSeconds + 0.5
                                                  : s.watchSeconds;
        if (now_ - showing_->openedAt >= stay) closeShowingAd();
    }
    // Pumped last, so a callback the close action schedules without delay is delivered in this
    // frame.
    pump(now_);
}

double AdNetwork::latency(AdFormat format) {
    const FormatBehaviour& f = settings_.format(format);
    return f.latencyMin + (f.latencyMax - f.latencyMin) * roll();
}

void AdNetwork::deliver(double delaySeconds, const std::function<void()>& callback) {
    schedule(delaySeconds, callback);
    // The roll is skipped at rate zero, so the random sequence then does not depend on how many
    // callbacks are delivered.
    if (settings_.duplicateCallbackRate > 0.0 && roll() < settings_.duplicateCallbackRate)
        schedule(delaySeconds, callback);
}

std::uint64_t AdNetwork::beginShow(AdFormat format, bool rewarded) {
    showing_ = ShowingAd{format, rewarded, now_, ++nextShowId_};
    // Clears the previous ad's action, so setCloseAction must come after beginShow.
    closeAction_ = nullptr;
    return showing_->showId;
}

void AdNetwork::endShow(std::uint64_t showId) {
    // A late end from an earlier ad carries an old id and leaves the current ad alone.
    if (showing_ && showing_->showId == showId) {
        showing_.reset();
        closeAction_ = nullptr;
    }
}

void AdNetwork::closeShowingAd() {
    if (!showing_) return;
    bool earned = showing_->rewarded && now_ - showing_->openedAt >= settings_.watchSeconds;
    // The action is moved out and the state cleared before the call, so an action that begins
    // another ad does not have it wiped afterwards.
    auto action = std::move(closeAction_);
    showing_.reset();
    closeAction_ = nullptr;
    if (action) action(earned);
}

void AdNetwork::addBanner(const std::shared_ptr<BannerView>& banner) {
    // Only weak pointers are held, so the list never keeps a banner alive; dead entries are swept
    // at each add.
    std::erase_if(banners_, [](const std::weak_ptr<BannerView>& b) { return b.expired(); });
    banners_.push_back(banner);
}

std::vector<std::shared_ptr<BannerView>> AdNetwork::liveBanners() const {
    std::vector<std::shared_ptr<BannerView>> out;
    for (auto& weak : banners_)
        if (auto b = weak.lock(); b && !b->IsDestroyed()) out.push_back(b);
    return out;
}

}  // namespace sdk::ads
