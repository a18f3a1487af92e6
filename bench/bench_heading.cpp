// Prints the heading of the benchmark table, in the widths of its rows.

#include "bench/table_row.h"

int main() {
    velmora::bench::printHeading();
}
