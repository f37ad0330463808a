#!/bin/sh
# Runs a program of the WebAssembly build (the .js that emscripten writes beside its .wasm) under
# node, as ctest starts it. What emscripten 3.1.6 writes runs under node 20 only with node's own
# fetch switched off.
exec node --no-experimental-fetch "$@"
