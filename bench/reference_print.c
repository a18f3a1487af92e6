/* The anchor of the printing benchmark: a tight C program that writes the same bytes as
 * `velmora --print --pages all` (every primitive triple from (2, 1) up to x = 9999, one
 * tab-separated line each: x, y, a, b, c and the angle opposite a in degrees, rounded to
 * thousandths with trailing zeros dropped). It shares no code with the program, so that the two
 * agree only if both are right, and it is written for speed alone: stretches of x formatted on
 * worker threads and written in order by the main thread, one x's angles in a tight loop before
 * its rows, and numbers written from a table of four-digit groups.
 * Usage: reference_print [THREADS]   (THREADS defaults to the online CPUs, at most 8) */

#include <math.h>
#include <pthread.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

enum { MAX_X = 9999, X_PER_STRETCH = 16, MOST_THREADS = 8, SLOTS_PER_THREAD = 2 };
/* A stretch's rows: at most X_PER_STRETCH * MAX_X / 2 lines of at most 62 characters. */
enum { STRETCH_BYTES = X_PER_STRETCH * (MAX_X / 2 + 1) * 64 };

static const long double DEGREES_PER_RADIAN = 57.29577951308232L;

static char groups[10000][4];             /* "0000" to "9999" */
static unsigned char group_length[10000]; /* digits without leading zeros, at least 1 */

static void make_groups(void) {
    for (int value = 0; value < 10000; ++value) {
        groups[value][0] = (char)('0' + value / 1000);
        groups[value][1] = (char)('0' + value / 100 % 10);
        groups[value][2] = (char)('0' + value / 10 % 10);
        groups[value][3] = (char)('0' + value % 10);
        group_length[value] = value >= 1000 ? 4 : value >= 100 ? 3 : value >= 10 ? 2 : 1;
    }
}

/* Writes a number below 10^12 and a separator; returns the end. */
static char* put_number(char* out, uint64_t value, char separator) {
    if (value < 10000) {
        const unsigned length = group_length[value];
        memcpy(out, groups[value] + 4 - length, 4);
        out += length;
    } else if (value < 100000000) {
        const unsigned high = (unsigned)(value / 10000), length = group_length[high];
        memcpy(out, groups[high] + 4 - length, 4);
        memcpy(out + length, groups[value % 10000], 4);
        out += length + 4;
    } else {
        const unsigned top = (unsigned)(value / 100000000), length = group_length[top];
        const unsigned middle = (unsigned)(value / 10000 % 10000);
        memcpy(out, groups[top] + 4 - length, 4);
        memcpy(out + length, groups[middle], 4);
        memcpy(out + length + 4, groups[value % 10000], 4);
        out += length + 8;
    }
    *out++ = separator;
    return out;
}

/* The degrees of the angle opposite a, as text. Where double precision cannot tell which way the
 * thousandths round, the arctangent in extended precision (stored as a double) decides, printed
 * with correct rounding. */
static char* put_angle(char* out, double radians, uint32_t a, uint32_t b) {
    const double thousandths = radians * (double)DEGREES_PER_RADIAN * 1000.0;
    const uint32_t whole = (uint32_t)thousandths;
    const double fraction = thousandths - whole;
    if (fabs(fraction - 0.5) < 1e-6) {
        const double exact = (double)atanl((long double)a / (long double)b);
        char text[64];
        int length = snprintf(text, sizeof text, "%.3Lf", (long double)exact * DEGREES_PER_RADIAN);
        while (text[length - 1] == '0')
            --length;
        if (text[length - 1] == '.')
            --length;
        memcpy(out, text, (size_t)length);
        out[length] = '\n';
        return out + length + 1;
    }
    const uint32_t rounded = whole + (fraction > 0.5);
    uint32_t rest = rounded % 1000, digits = 3;
    out = put_number(out, rounded / 1000, '.');
    if (rest == 0) {
        out[-1] = '\n';
        return out;
    }
    while (rest % 10 == 0)
        rest /= 10, --digits;
    memcpy(out, groups[rest] + 4 - digits, 4);
    out[digits] = '\n';
    return out + digits + 1;
}

/* The rows of x from first to end - 1; returns the end of the text. */
static char* format_stretch(char* out, uint32_t first, uint32_t end) {
    static _Thread_local double thread_angles[MAX_X];
    for (uint32_t x = first; x < end && x <= MAX_X; ++x) {
        uint32_t primes[8], count = 0, rest = x;
        while (rest % 2 == 0)
            rest /= 2;
        for (uint32_t p = 3; p * p <= rest; p += 2) {
            if (rest % p == 0)
                primes[count++] = p;
            while (rest % p == 0)
                rest /= p;
        }
        if (rest > 1)
            primes[count++] = rest;
        /* The angles of x's rows in one tight loop, before any text. */
        const double xx = (double)x * x;
        for (uint32_t y = 1 + (x & 1); y < x; y += 2) {
            thread_angles[y] = atan((xx - (double)y * y) / (2.0 * x * y));
        }
        char x_text[8];
        const size_t x_length = (size_t)(put_number(x_text, x, '\t') - x_text);
        for (uint32_t y = 1 + (x & 1); y < x; y += 2) {
            uint32_t shared = 0;
            for (uint32_t i = 0; i < count; ++i)
                shared |= y % primes[i] == 0;
            if (shared)
                continue;
            const uint32_t a = x * x - y * y, b = 2 * x * y, c = x * x + y * y;
            memcpy(out, x_text, 8);
            out += x_length;
            out = put_number(out, y, '\t');
            out = put_number(out, a, '\t');
            out = put_number(out, b, '\t');
            out = put_number(out, c, '\t');
            out = put_angle(out, thread_angles[y], a, b);
        }
    }
    return out;
}

/* Stretch i is formatted into slot i % slot_count by a worker, then written by the main thread,
 * which then hands the slot on to stretch i + slot_count. */
struct slot {
    char* text;
    size_t size;
    long turn; /* the stretch the slot is for */
    int ready; /* whether that stretch's text is in it */
};
static struct slot* slots;
static long slot_count, stretch_count, next_stretch;
static pthread_mutex_t lock = PTHREAD_MUTEX_INITIALIZER;
static pthread_cond_t changed = PTHREAD_COND_INITIALIZER;

static void* worker(void* unused) {
    (void)unused;
    for (;;) {
        pthread_mutex_lock(&lock);
        const long stretch = next_stretch < stretch_count ? next_stretch++ : -1;
        struct slot* slot = stretch < 0 ? NULL : &slots[stretch % slot_count];
        while (slot != NULL && slot->turn != stretch)
            pthread_cond_wait(&changed, &lock);
        pthread_mutex_unlock(&lock);
        if (slot == NULL)
            return NULL;
        const uint32_t first = 2 + (uint32_t)stretch * X_PER_STRETCH;
        const size_t size =
            (size_t)(format_stretch(slot->text, first, first + X_PER_STRETCH) - slot->text);
        pthread_mutex_lock(&lock);
        slot->size = size;
        slot->ready = 1;
        pthread_cond_broadcast(&changed);
        pthread_mutex_unlock(&lock);
    }
}

int main(int argc, char** argv) {
    long threads = argc > 1 ? atol(argv[1]) : sysconf(_SC_NPROCESSORS_ONLN);
    threads = threads < 1 ? 1 : threads > MOST_THREADS ? MOST_THREADS : threads;
    make_groups();
    stretch_count = (MAX_X - 2) / X_PER_STRETCH + 1;
    slot_count = threads * SLOTS_PER_THREAD;
    slots = calloc((size_t)slot_count, sizeof *slots);
    for (long i = 0; i < slot_count; ++i) {
        slots[i].text = malloc(STRETCH_BYTES);
        slots[i].turn = i;
    }
    pthread_t ids[MOST_THREADS];
    for (long i = 0; i < threads; ++i)
        pthread_create(&ids[i], NULL, worker, NULL);
    for (long stretch = 0; stretch < stretch_count; ++stretch) {
        struct slot* slot = &slots[stretch % slot_count];
        pthread_mutex_lock(&lock);
        while (!slot->ready)
            pthread_cond_wait(&changed, &lock);
        pthread_mutex_unlock(&lock);
        for (size_t done = 0; done < slot->size;) {
            const ssize_t written = write(STDOUT_FILENO, slot->text + done, slot->size - done);
            if (written <= 0)
                return 1;
            done += (size_t)written;
        }
        pthread_mutex_lock(&lock);
        slot->ready = 0;
        slot->turn = stretch + slot_count;
        pthread_cond_broadcast(&changed);
        pthread_mutex_unlock(&lock);
    }
    for (long i = 0; i < threads; ++i)
        pthread_join(ids[i], NULL);
    return 0;
}
