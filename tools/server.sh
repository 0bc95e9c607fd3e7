# A throwaway PostgreSQL for tests and benchmarks. Sourced, with $root set to the top of the checkout.

# PostgreSQL refuses to run as root.
as_server_user() {
    if ((EUID == 0)); then (cd / && runuser -u postgres -- "$@"); else "$@"; fi
}

# What bounds the tests' server: a lock that a slip leaves held, or a statement that never ends, fails its test with
# the server's own sentence instead of hanging it until ctest gives up. A legitimate wait of the tests' small books
# takes milliseconds; the benchmarks' big ones are left unbounded.
test_server_options=(-c lock_timeout=10s -c statement_timeout=30s)

# start_server [SERVER OPTIONS...]: sets KESTROVA_TEST_SERVER and postgres_bin, and removes the server when the
# script ends.
start_server() {
    # Looked for only now: on a new machine PostgreSQL is installed after this file is sourced.
    postgres_bin=$(printf '%s\n' /usr/lib/postgresql/*/bin | sort -V | tail -n 1)
    server_folder=$(mktemp -d /tmp/kestrova-server.XXXXXX)
    trap stop_server EXIT
    ((EUID != 0)) || chown postgres "$server_folder"
    as_server_user "$postgres_bin/initdb" -D "$server_folder/data" -U kestrova -A trust -E UTF8 --locale=C.UTF-8 \
        --no-sync >/dev/null
    as_server_user "$postgres_bin/pg_ctl" start -s -w -D "$server_folder/data" -l "$server_folder/log" \
        -o "-k $server_folder -h '' -p 5432 -c fsync=off -c full_page_writes=off -c max_connections=300 \
            -c log_line_prefix='%d %e ' $*"
    export KESTROVA_TEST_SERVER="host=$server_folder port=5432 user=kestrova"
}

stop_server() {
    as_server_user "$postgres_bin/pg_ctl" stop -s -m immediate -D "$server_folder/data" || true
    rm -rf "$server_folder"
}

# create_database NAME TEMPLATE [FILES...]
create_database() {
    local name=$1 template=$2
    shift 2
    "$postgres_bin/psql" -qX "$KESTROVA_TEST_SERVER dbname=postgres" -c "create database $name template $template"
    (($# == 0)) || PGOPTIONS='-c client_min_messages=warning' "$postgres_bin/psql" -qX -1 -v ON_ERROR_STOP=1 \
        -o /dev/null "$KESTROVA_TEST_SERVER dbname=$name" "${@/#/--file=}"
}

# The databases that each test copies its own from.
create_templates() {
    shopt -s nullglob
    local sample=("$root"/database/sample/*.sql)
    create_database kestrova_empty template0 "$root"/database/schema/*.sql "$root"/database/routines/*.sql
    create_database kestrova_suite kestrova_empty "${sample[@]:0:1}"
    create_database kestrova_sample kestrova_suite "${sample[@]:1}"
}
