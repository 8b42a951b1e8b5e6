#pragma once

#include <functional>

// Runs the event loop until the condition holds or the time is up. Unlike
// QTest::qWaitFor it does not nap 10 ms between rounds: it sleeps only until
// the next event, so a run of timer steps ends as fast as the steps go.
bool Abwarten(const std::function<bool()>& bedingung, int hoechstensMs = 5000);
