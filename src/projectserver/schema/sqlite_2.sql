-- A session knows the computer that opened it by the hash of the key that the program keeps there.

ALTER TABLE SESSION ADD COLUMN PC_HASH TEXT NOT NULL DEFAULT '';
