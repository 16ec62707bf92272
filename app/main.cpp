// build/twelve: the app's entry point.
#include "app/SceneList.h"
#include "platform/app/App.h"

int main(int argc, char** argv) { return twelve::App::Main(argc, argv, twelve::TwelveScenes()); }
