/*
 * Passes the command line and application id to runGame and returns its result as the exit code.
 */
#include "app/start.h"

int main(int argc, char *argv[]) {
    return runGame(argc, argv, QStringLiteral(BRENMOOR_APP_ID));
}
