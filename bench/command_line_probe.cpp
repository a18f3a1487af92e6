// A bare Qt Core program that does what `velmora --version` does, and no more: an application
// object, one line on standard output. The floor a command-line job's start is measured against.

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char* argv[]) {
    const QCoreApplication application(argc, argv);
    std::puts("velmora 1.0.0");
    return 0;
}
