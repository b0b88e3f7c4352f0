#pragma once
// Every engine and game component registered by its data name, once per process: what the app
// loads its scenes with, and what tests and benchmarks that load the real scenes use too.
void RegisterGameComponents();
