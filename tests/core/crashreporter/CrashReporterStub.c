/* A crash reporter's native library as the game loads it at run time: the seven entry points of
 * its interface, each recording its call, and two functions through which a test reads the
 * record and chooses whether initialising yields a context. Built a second time without
 * "external_api_set_user_email", as a library the game must not use. */
#include <stddef.h>
#include <string.h>

static int context_object;
static int yield_null_context;
static char calls[4096];

static void record(const char* call, void* context, const char* text) {
    size_t room = sizeof calls - strlen(calls) - 1;
    strncat(calls, call, room);
    if (context || text) {
        strncat(calls, "(", sizeof calls - strlen(calls) - 1);
        strncat(calls, context == &context_object ? "context" : "other", sizeof calls - strlen(calls) - 1);
        if (text) {
            strncat(calls, ",", sizeof calls - strlen(calls) - 1);
            strncat(calls, text, sizeof calls - strlen(calls) - 1);
        }
        strncat(calls, ")", sizeof calls - strlen(calls) - 1);
    }
    strncat(calls, ";", sizeof calls - strlen(calls) - 1);
}

void* external_api_initialize(void) {
    record("initialize", NULL, NULL);
    return yield_null_context ? NULL : &context_object;
}

void external_api_set(void* context, const char* key, const char* value) {
    record("set", context, key);
    (void)value;
}

void external_api_log(void* context, const char* message) { record("log", context, message); }

void external_api_dispose(void* context) { record("dispose", context, NULL); }

void external_api_set_user_identifier(void* context, const char* text) {
    record("set_user_identifier", context, text);
}

void external_api_set_user_name(void* context, const char* text) { record("set_user_name", context, text); }

#ifndef CRASH_STUB_WITHOUT_USER_EMAIL
void external_api_set_user_email(void* context, const char* text) { record("set_user_email", context, text); }
#endif

const char* crash_stub_calls(void) { return calls; }

void crash_stub_reset(int null_context) {
    calls[0] = '\0';
    yield_null_context = null_context;
}
