#include "store/DbUrl.h"

#include <gtest/gtest.h>

TEST(DbUrl, ReadsBothKindsOfAddress)
{
    const DbUrl lite = DbUrl::parse("sqlite:/tmp/firm data/talvex.db");
    EXPECT_EQ(lite.kind, DbUrl::Kind::SQLite);
    EXPECT_EQ(lite.path, "/tmp/firm data/talvex.db");

    const DbUrl server = DbUrl::parse("mysql://audit:p%40ss@10.0.0.5:3307/talvex");
    ASSERT_EQ(server.kind, DbUrl::Kind::MySQL);
    EXPECT_EQ(server.user, "audit");
    EXPECT_EQ(server.password, "p@ss");
    EXPECT_EQ(server.host, "10.0.0.5");
    EXPECT_EQ(server.port, 3307);
    EXPECT_EQ(server.database, "talvex");
    EXPECT_EQ(DbUrl::parse(server.toString()).password, "p@ss");

    EXPECT_EQ(DbUrl::parse("mysql://localhost/talvex").port, 3306);
    EXPECT_FALSE(DbUrl::parse("postgres://x/y").isValid());
    EXPECT_FALSE(DbUrl::parse("mysql://host").isValid());
    EXPECT_FALSE(DbUrl::parse("sqlite:").isValid());
    EXPECT_FALSE(DbUrl::parse("").isValid());
}
