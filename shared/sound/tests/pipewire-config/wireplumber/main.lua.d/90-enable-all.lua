-- The session manager of a test's private PipeWire: the default one without the machine's
-- sound cards, cameras and idle suspending, so that it plays into the test's sink alone.
load_module("metadata")
default_access.enable()
device_defaults.enable()
stream_defaults.enable()
load_script("intended-roles.lua")
