# Sourced by the scripts that build or test: sets `jobs`, how many compile and test jobs run at once.
# VELVIRA_JOBS sets it (a machine that several builds share); otherwise one a core.
jobs=${VELVIRA_JOBS:-$(nproc)}
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
    echo "$(basename "$0"): VELVIRA_JOBS must be a whole number of jobs, at least 1 (it is \"$jobs\")" >&2
    exit 2
fi
