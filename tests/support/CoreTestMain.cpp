// The main of the tests of widget-free code: a QCoreApplication (event loop,
// timers, threads, no display) and GoogleTest. These tests link neither
// QtGui nor QtWidgets, so code of ta_core that needs them cannot pass.
#include <QCoreApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
