#!/bin/sh
# Runs a program of the WebAssembly build (the .js that emscripten writes beside its .wasm) under
# node, as ctest and the build's own steps start it. node 20's fetch would make emscripten's
# loader fetch the .wasm as a browser does, which fails on a file path: it is switched off.
exec node --no-experimental-fetch "$@"
