// The "Create deals" dialog of the movie window.
