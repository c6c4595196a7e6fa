// The web build's entry: the page (page/plumcrest-page.js) has mounted the data folder and
// fetched any script before it calls main with the query's parameters as "name=value".
#include <string>
#include <vector>

#include "WebGame.h"
#include "WebOptions.h"
#include "WebPage.h"
#include "engine/base/Log.h"

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const web::ParsedWebOptions parsed = web::parseWebOptions(arguments);
    if (!parsed.error.empty()) {
        engine::log("Web: %s", parsed.error.c_str());
        web::tellPageScriptEnded(false, parsed.error);
        return 1;
    }
    return web::startWebGame(parsed.options) ? 0 : 1;
}
