// Runs operations strictly one after another in the order they were asked for; a failure
// reaches its own caller and does not stop the ones queued behind it.
export function serialQueue() {
    let tail = Promise.resolve();
    return (op) => {
        const run = tail.then(op);
        tail = run.catch(() => undefined);
        return run;
    };
}
