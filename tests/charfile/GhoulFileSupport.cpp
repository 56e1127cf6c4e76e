/*
 * Constructs a blank Ghoul sheet while the application's loading flag is raised.
 */
#include "GhoulFileSupport.h"

#include "app/App.h"

namespace ghoultest {

GhoulSheetWindow* loadingSheet()
{
    App::instance()->loading = true;
    auto* sheet = new GhoulSheetWindow;
    App::instance()->loading = false;
    return sheet;
}

}  // namespace ghoultest
