# What the tree checks' tests share (sourced): a check run on a copy of the tree, as it
# stands and with one line added at a time.
#
#   probe_tree <check script> <copy>   the copy as it stands must pass
#   probe_cases <check script> <copy>  reads cases from standard input, one a line:
#       file | the line added at its end | pass or fail
#     a "fail" must make the check fail (status 1) naming the file and the added line.
#   probe_result <what the check catches>  prints the result, and returns 1 on a failure
failures=0
fail() {
    echo "FAILED: $*"
    failures=$((failures + 1))
}

probe_tree() {
    if ! bash "$1" "$2" >/dev/null; then
        fail "the tree as it stands does not pass"
        bash "$1" "$2"
    fi
}

probe_cases() {
    local check=$1 copy=$2 file added expected line output status
    while IFS='|' read -r file added expected; do
        cp "$copy/$file" "$copy/saved"
        echo "$added" >>"$copy/$file"
        line=$(wc -l <"$copy/$file")
        output=$(bash "$check" "$copy")
        status=$?
        mv "$copy/saved" "$copy/$file"
        if [ "$expected" = pass ] && [ $status -ne 0 ]; then
            fail "$file: '$added' should pass; the check said: $(head -n 4 <<<"$output")"
        elif [ "$expected" = fail ] && [ $status -ne 1 ]; then
            fail "$file: '$added' should fail (status 1, got $status)"
        elif [ "$expected" = fail ] && ! grep -q "^$file:$line: " <<<"$output"; then
            fail "$file: '$added' is not listed as $file:$line; the check said: $(head -n 4 <<<"$output")"
        fi
    done
}

probe_result() {
    if [ $failures -ne 0 ]; then
        echo "$failures case(s) failed"
        return 1
    fi
    echo "$1"
}
