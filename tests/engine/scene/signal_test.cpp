/*
 * Checks what a signal does when its connections change while it is emitting: handlers free
 * another listener, connect a new one, disconnect by id, or emit again from inside a call. Each
 * connection names a Lifetime as its owner, which is how the signal can pass over a listener that
 * has gone. Handlers write to locals of the test, so the record can still be read after a listener
 * dies.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/node.hpp"
#include "engine/scene/signal.hpp"

namespace qv {
namespace {

// Borrows the log, which must outlive the listener. Entries read name:value, so a call with 1 on
// "a" appends "a:1".
struct Listener : Lifetime {
    std::vector<std::string>* log;
    std::string name;
    Listener(std::vector<std::string>* log_, std::string name_) : log(log_), name(std::move(name_)) {}
    void on_event(int value) { log->push_back(name + ":" + std::to_string(value)); }
};

TEST(Signal, CallsListenersInConnectionOrder) {
    Signal<int> signal;
    std::vector<std::string> log;
    Listener a(&log, "a"), b(&log, "b"), c(&log, "c");
    signal.connect(&b, &Listener::on_event);
    signal.connect(&a, &Listener::on_event);
    signal.connect(&c, &Listener::on_event);
    signal.emit(1);
    EXPECT_EQ(log, (std::vector<std::string>{"b:1", "a:1", "c:1"}));
}

TEST(Signal, ListenerFreedDuringEmissionIsNotCalled) {
    Signal<int> signal;
    std::vector<std::string> log;
    auto doomed = std::make_unique<Listener>(&log, "doomed");
    Listener killer(&log, "killer");
    signal.connect(&killer, [&](int) {
        log.push_back("killer");
        doomed.reset();
    });
    // Connected after the killer, so the emission reaches it when its object is already gone:
    // ownership has to be checked just before the call, not once at the start.
    signal.connect(doomed.get(), &Listener::on_event);
    signal.emit(7);
    signal.emit(8);
    EXPECT_EQ(log, (std::vector<std::string>{"killer", "killer"}));
    EXPECT_EQ(signal.connection_count(), 1u);
}

TEST(Signal, MemberConnectionsAreKeyedAndListenersAddedDuringEmissionWait) {
    Signal<int> signal;
    std::vector<std::string> log;
    Listener a(&log, "a"), late(&log, "late");
    EXPECT_NE(signal.connect(&a, &Listener::on_event), 0u);
    EXPECT_EQ(signal.connect(&a, &Listener::on_event), 0u) << "second identical connection refused";
    EXPECT_TRUE(signal.is_connected(&a, &Listener::on_event));
    // Runs in both emissions. In the second, late is already connected, so the repeat is refused
    // and "late:2" appears once.
    signal.connect(&a, [&](int) { signal.connect(&late, &Listener::on_event); });
    signal.emit(1);
    EXPECT_EQ(log, (std::vector<std::string>{"a:1"}));
    signal.emit(2);
    EXPECT_EQ(log, (std::vector<std::string>{"a:1", "a:2", "late:2"}));
    signal.disconnect(&a, &Listener::on_event);
    EXPECT_FALSE(signal.is_connected(&a, &Listener::on_event));
}

TEST(Signal, DisconnectDuringEmissionSkipsTheRest) {
    Signal<> signal;
    int calls = 0;
    Lifetime owner;
    Signal<>::ConnectionId second = 0;
    signal.connect(&owner, [&] {
        ++calls;
        signal.disconnect(second);
    });
    // The first handler captures the id by reference, so it reads the value assigned here, not the
    // initial 0.
    second = signal.connect(&owner, [&] { calls += 100; });
    signal.emit();
    EXPECT_EQ(calls, 1);
}

TEST(Signal, AOneShotConnectionIsGoneBeforeItsHandlerRuns) {
    Signal<int> signal;
    Lifetime owner;
    std::vector<int> heard;
    signal.connect_one_shot(&owner, [&](int value) {
        heard.push_back(value);
        // Re-entrant: the one-shot handler must not hear this one.
        if (value == 1) signal.emit(2);
    });
    signal.connect(&owner, [&](int value) { heard.push_back(100 + value); });
    EXPECT_EQ(signal.connection_count(), 2u);
    signal.emit(1);
    // The nested emit(2) reaches only the lasting handler, giving 102, before the outer emission
    // goes on to 101.
    EXPECT_EQ(heard, (std::vector<int>{1, 102, 101}));
    signal.emit(3);
    EXPECT_EQ(heard, (std::vector<int>{1, 102, 101, 103}));
    EXPECT_EQ(signal.connection_count(), 1u);
}

}  // namespace
}  // namespace qv
