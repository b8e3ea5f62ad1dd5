// Wizard tests come next.
