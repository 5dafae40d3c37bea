// The deal history pages as bytes.
