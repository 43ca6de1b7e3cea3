// Sets label fields (absent values remove them) and marks the label changed today.
export function stampLabel(data, id, today, fields) {
    const label = { ...data.labels[id] };
    for (const [key, value] of Object.entries(fields)) {
        if (value === undefined)
            delete label[key];
        else
            label[key] = value;
    }
    label.updated_at = today;
    return { ...data, labels: { ...data.labels, [id]: label } };
}
