# Sourced by the scripts that run work side by side: at most as many background jobs at once as
# the machine has cores. Call job_started after starting each job, and `wait` after the last.
max_jobs=$(nproc)
running_jobs=0
job_started() {
  running_jobs=$((running_jobs + 1))
  if [[ $running_jobs -ge $max_jobs ]]; then
    wait -n || true
    running_jobs=$((running_jobs - 1))
  fi
}
