#!/usr/bin/env bash
# The commands that read the station catalogue, whole process, output to
# /dev/null: `tidepred stations boston` (the search of tidepred-station find)
# and a day of events for a catalogue id, for a TICON-4 short id (a station with
# other constituents) and for words (`tidepred events Boston`, today's).
# Target: under 50 ms each, as find's.
#
#   bash bench/command_catalogue.sh build/tidepred
set -euo pipefail

program=$(realpath "${1:-build/tidepred}")
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/whole_process.bash"
export TIDE_STATIONS="$here/../stations"
cd "$(mktemp -d)"
trap 'rmdir "$PWD"' EXIT

RUNS=${RUNS:-20} time_command 50 "stations boston      " "$program" stations boston
RUNS=${RUNS:-20} time_command 50 "events by catalogue id" "$program" events noaa/8443970 2026-07-01
RUNS=${RUNS:-20} time_command 50 "events by short id    " "$program" events ticon/6143 2026-07-01
RUNS=${RUNS:-20} time_command 50 "events Boston (words) " "$program" events Boston --quiet
