#pragma once

#include <QObject>

namespace velmora::testing {

// The set-up every test of the real windows shares: the application set up as the program sets it
// up, and no warning from Qt in any test function. A test class derives from it; Qt Test runs
// these two with the class's own test functions.
class WindowTestCase : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
};

} // namespace velmora::testing
