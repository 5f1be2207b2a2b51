// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Daybrook developers

#include "Gazetteer.h"

#include "platform/Text.h"

namespace daybrook::weatherd {

namespace {

using D = DstRule;

// Climate figures are rounded normals: enough for believable seasons, not a climate record.
const std::vector<City> kCities = {
    // United States
    {"US0001", "New York", "NY", "United States", "10001", 40.71, -74.01, -300, D::NorthAmerica, 4,
     29, 8, 0.33},
    {"US0002", "Los Angeles", "CA", "United States", "90012", 34.05, -118.24, -480, D::NorthAmerica,
     20, 29, 10, 0.10},
    {"US0003", "Chicago", "IL", "United States", "60601", 41.88, -87.63, -360, D::NorthAmerica, 0,
     29, 9, 0.34},
    {"US0004", "Houston", "TX", "United States", "77002", 29.76, -95.37, -360, D::NorthAmerica, 17,
     34, 10, 0.30},
    {"US0005", "Phoenix", "AZ", "United States", "85003", 33.45, -112.07, -420, D::None, 19, 41, 14,
     0.10},
    {"US0006", "Philadelphia", "PA", "United States", "19103", 39.95, -75.17, -300, D::NorthAmerica,
     5, 31, 9, 0.32},
    {"US0007", "San Antonio", "TX", "United States", "78205", 29.42, -98.49, -360, D::NorthAmerica,
     17, 35, 12, 0.23},
    {"US0008", "San Diego", "CA", "United States", "92101", 32.72, -117.16, -480, D::NorthAmerica,
     19, 26, 7, 0.12},
    {"US0009", "Dallas", "TX", "United States", "75201", 32.78, -96.80, -360, D::NorthAmerica, 13,
     36, 11, 0.24},
    {"US0010", "San Francisco", "CA", "United States", "94102", 37.77, -122.42, -480,
     D::NorthAmerica, 14, 22, 7, 0.18},
    {"US0011", "Seattle", "WA", "United States", "98101", 47.61, -122.33, -480, D::NorthAmerica, 8,
     25, 8, 0.42},
    {"US0012", "Denver", "CO", "United States", "80202", 39.74, -104.99, -420, D::NorthAmerica, 7,
     32, 15, 0.24},
    {"US0013", "Boston", "MA", "United States", "02108", 42.36, -71.06, -300, D::NorthAmerica, 2,
     28, 9, 0.33},
    {"US0014", "Miami", "FL", "United States", "33130", 25.76, -80.19, -300, D::NorthAmerica, 24,
     32, 7, 0.37},
    {"US0015", "Atlanta", "GA", "United States", "30303", 33.75, -84.39, -300, D::NorthAmerica, 11,
     32, 10, 0.31},
    {"US0016", "Minneapolis", "MN", "United States", "55401", 44.98, -93.27, -360, D::NorthAmerica,
     -6, 28, 10, 0.31},
    {"US0017", "Anchorage", "AK", "United States", "99501", 61.22, -149.90, -540, D::NorthAmerica,
     -5, 18, 6, 0.30},
    {"US0018", "Honolulu", "HI", "United States", "96813", 21.31, -157.86, -600, D::None, 27, 31, 7,
     0.25},
    {"US0019", "Washington", "DC", "United States", "20001", 38.91, -77.04, -300, D::NorthAmerica,
     6, 31, 9, 0.31},
    {"US0020", "Las Vegas", "NV", "United States", "89101", 36.17, -115.14, -480, D::NorthAmerica,
     14, 40, 13, 0.07},
    {"US0021", "New Orleans", "LA", "United States", "70112", 29.95, -90.07, -360, D::NorthAmerica,
     17, 33, 9, 0.31},
    {"US0022", "Nashville", "TN", "United States", "37201", 36.16, -86.78, -360, D::NorthAmerica, 8,
     32, 11, 0.32},
    {"US0023", "Detroit", "MI", "United States", "48226", 42.33, -83.05, -300, D::NorthAmerica, 0,
     28, 9, 0.35},
    {"US0024", "Portland", "OR", "United States", "97204", 45.52, -122.68, -480, D::NorthAmerica, 8,
     27, 10, 0.40},
    {"US0025", "Salt Lake City", "UT", "United States", "84101", 40.76, -111.89, -420,
     D::NorthAmerica, 3, 34, 14, 0.24},
    {"US0026", "Kansas City", "MO", "United States", "64105", 39.10, -94.58, -360, D::NorthAmerica,
     4, 32, 11, 0.27},
    {"US0027", "St. Louis", "MO", "United States", "63101", 38.63, -90.20, -360, D::NorthAmerica, 4,
     32, 10, 0.30},
    {"US0028", "Charlotte", "NC", "United States", "28202", 35.23, -80.84, -300, D::NorthAmerica,
     10, 32, 11, 0.30},
    {"US0029", "Orlando", "FL", "United States", "32801", 28.54, -81.38, -300, D::NorthAmerica, 22,
     33, 10, 0.32},
    {"US0030", "Austin", "TX", "United States", "78701", 30.27, -97.74, -360, D::NorthAmerica, 16,
     35, 12, 0.23},
    {"US0031", "Pittsburgh", "PA", "United States", "15222", 40.44, -80.00, -300, D::NorthAmerica,
     2, 28, 10, 0.40},
    {"US0032", "Cleveland", "OH", "United States", "44113", 41.50, -81.69, -300, D::NorthAmerica, 1,
     28, 9, 0.40},
    {"US0033", "Albuquerque", "NM", "United States", "87102", 35.08, -106.65, -420, D::NorthAmerica,
     10, 33, 14, 0.16},
    {"US0034", "Buffalo", "NY", "United States", "14202", 42.89, -78.88, -300, D::NorthAmerica, -1,
     27, 9, 0.45},
    {"US0035", "Fairbanks", "AK", "United States", "99701", 64.84, -147.72, -540, D::NorthAmerica,
     -19, 22, 11, 0.27},
    {"US0036", "Springfield", "IL", "United States", "62701", 39.80, -89.65, -360, D::NorthAmerica,
     1, 30, 11, 0.30},
    {"US0037", "Springfield", "MA", "United States", "01103", 42.10, -72.59, -300, D::NorthAmerica,
     1, 29, 11, 0.33},
    {"US0038", "Springfield", "MO", "United States", "65806", 37.21, -93.29, -360, D::NorthAmerica,
     6, 32, 11, 0.30},
    {"US0039", "Portland", "ME", "United States", "04101", 43.66, -70.26, -300, D::NorthAmerica, -1,
     26, 10, 0.35},
    {"US0040", "Boise", "ID", "United States", "83702", 43.62, -116.20, -420, D::NorthAmerica, 3,
     33, 15, 0.20},
    // Canada
    {"CA0001", "Toronto", "ON", "Canada", "M5H", 43.65, -79.38, -300, D::NorthAmerica, -1, 27, 8,
     0.35},
    {"CA0002", "Montreal", "QC", "Canada", "H2Y", 45.50, -73.57, -300, D::NorthAmerica, -5, 26, 9,
     0.38},
    {"CA0003", "Vancouver", "BC", "Canada", "V6B", 49.28, -123.12, -480, D::NorthAmerica, 7, 22, 7,
     0.45},
    {"CA0004", "Calgary", "AB", "Canada", "T2P", 51.05, -114.07, -420, D::NorthAmerica, -1, 23, 12,
     0.27},
    {"CA0005", "Ottawa", "ON", "Canada", "K1P", 45.42, -75.70, -300, D::NorthAmerica, -6, 27, 10,
     0.35},
    {"CA0006", "Halifax", "NS", "Canada", "B3H", 44.65, -63.57, -240, D::NorthAmerica, 0, 23, 9,
     0.40},
    {"CA0007", "Winnipeg", "MB", "Canada", "R3C", 49.90, -97.14, -360, D::NorthAmerica, -11, 26, 12,
     0.30},
    // Latin America
    {"MX0001", "Mexico City", "Mexico", "Mexico", "06000", 19.43, -99.13, -360, D::None, 22, 24, 13,
     0.35},
    {"MX0002", "Guadalajara", "Mexico", "Mexico", "44100", 20.67, -103.35, -360, D::None, 25, 29,
     14, 0.30},
    {"CU0001", "Havana", "Cuba", "Cuba", "10100", 23.11, -82.37, -300, D::NorthAmerica, 26, 32, 8,
     0.30},
    {"CO0001", "Bogota", "Colombia", "Colombia", "110111", 4.71, -74.07, -300, D::None, 19, 19, 11,
     0.50},
    {"PE0001", "Lima", "Peru", "Peru", "15001", -12.05, -77.04, -300, D::None, 26, 19, 6, 0.05},
    {"CL0001", "Santiago", "Chile", "Chile", "8320000", -33.45, -70.67, -240, D::Chile, 30, 15, 14,
     0.12},
    {"AR0001", "Buenos Aires", "Argentina", "Argentina", "C1002", -34.60, -58.38, -180, D::None, 30,
     15, 9, 0.25},
    {"BR0001", "Sao Paulo", "SP", "Brazil", "01000", -23.55, -46.63, -180, D::None, 28, 22, 9,
     0.40},
    {"BR0002", "Rio de Janeiro", "RJ", "Brazil", "20000", -22.91, -43.17, -180, D::None, 30, 25, 7,
     0.33},
    {"VE0001", "Caracas", "Venezuela", "Venezuela", "1010", 10.48, -66.90, -240, D::None, 27, 28,
     10, 0.30},
    {"EC0001", "Quito", "Ecuador", "Ecuador", "170150", -0.18, -78.47, -300, D::None, 19, 19, 10,
     0.50},
    {"UY0001", "Montevideo", "Uruguay", "Uruguay", "11000", -34.90, -56.16, -180, D::None, 28, 14,
     9, 0.25},
    // Europe
    {"GB0001", "London", "United Kingdom", "United Kingdom", "SW1A", 51.51, -0.13, 0, D::Europe, 8,
     24, 7, 0.45},
    {"GB0002", "Edinburgh", "United Kingdom", "United Kingdom", "EH1", 55.95, -3.19, 0, D::Europe,
     7, 19, 7, 0.50},
    {"GB0003", "Manchester", "United Kingdom", "United Kingdom", "M1", 53.48, -2.24, 0, D::Europe,
     7, 20, 7, 0.50},
    {"IE0001", "Dublin", "Ireland", "Ireland", "D01", 53.35, -6.26, 0, D::Europe, 8, 20, 7, 0.50},
    {"FR0001", "Paris", "France", "France", "75001", 48.86, 2.35, 60, D::Europe, 7, 26, 8, 0.38},
    {"FR0002", "Lyon", "France", "France", "69001", 45.76, 4.84, 60, D::Europe, 7, 28, 10, 0.33},
    {"FR0003", "Marseille", "France", "France", "13001", 43.30, 5.37, 60, D::Europe, 12, 30, 9,
     0.18},
    {"DE0001", "Berlin", "Germany", "Germany", "10117", 52.52, 13.40, 60, D::Europe, 3, 25, 8,
     0.35},
    {"DE0002", "Munich", "Germany", "Germany", "80331", 48.14, 11.58, 60, D::Europe, 3, 25, 9,
     0.40},
    {"DE0003", "Hamburg", "Germany", "Germany", "20095", 53.55, 9.99, 60, D::Europe, 4, 23, 7,
     0.45},
    {"DE0004", "Frankfurt", "Germany", "Germany", "60311", 50.11, 8.68, 60, D::Europe, 4, 26, 9,
     0.35},
    {"ES0001", "Madrid", "Spain", "Spain", "28013", 40.42, -3.70, 60, D::Europe, 10, 32, 13, 0.15},
    {"ES0002", "Barcelona", "Spain", "Spain", "08002", 41.39, 2.17, 60, D::Europe, 14, 29, 7, 0.18},
    {"ES0003", "Seville", "Spain", "Spain", "41001", 37.39, -5.98, 60, D::Europe, 16, 36, 15, 0.14},
    {"PT0001", "Lisbon", "Portugal", "Portugal", "1100", 38.72, -9.14, 0, D::Europe, 15, 28, 8,
     0.22},
    {"IT0001", "Rome", "Italy", "Italy", "00186", 41.90, 12.50, 60, D::Europe, 12, 31, 11, 0.20},
    {"IT0002", "Milan", "Italy", "Italy", "20121", 45.46, 9.19, 60, D::Europe, 6, 29, 10, 0.25},
    {"IT0003", "Naples", "Italy", "Italy", "80133", 40.85, 14.27, 60, D::Europe, 13, 30, 9, 0.22},
    {"NL0001", "Amsterdam", "Netherlands", "Netherlands", "1012", 52.37, 4.90, 60, D::Europe, 6, 22,
     7, 0.45},
    {"BE0001", "Brussels", "Belgium", "Belgium", "1000", 50.85, 4.35, 60, D::Europe, 6, 23, 8,
     0.45},
    {"CH0001", "Zurich", "Switzerland", "Switzerland", "8001", 47.37, 8.54, 60, D::Europe, 3, 24, 9,
     0.40},
    {"CH0002", "Geneva", "Switzerland", "Switzerland", "1201", 46.20, 6.15, 60, D::Europe, 5, 27,
     10, 0.33},
    {"AT0001", "Vienna", "Austria", "Austria", "1010", 48.21, 16.37, 60, D::Europe, 3, 26, 9, 0.33},
    {"CZ0001", "Prague", "Czech Republic", "Czech Republic", "11000", 50.08, 14.44, 60, D::Europe,
     1, 24, 9, 0.33},
    {"PL0001", "Warsaw", "Poland", "Poland", "00-001", 52.23, 21.01, 60, D::Europe, 0, 24, 9, 0.35},
    {"PL0002", "Krakow", "Poland", "Poland", "31-001", 50.06, 19.94, 60, D::Europe, 1, 25, 10,
     0.37},
    {"HU0001", "Budapest", "Hungary", "Hungary", "1051", 47.50, 19.04, 60, D::Europe, 2, 27, 10,
     0.30},
    {"DK0001", "Copenhagen", "Denmark", "Denmark", "1050", 55.68, 12.57, 60, D::Europe, 3, 21, 6,
     0.40},
    {"SE0001", "Stockholm", "Sweden", "Sweden", "11120", 59.33, 18.07, 60, D::Europe, 0, 22, 8,
     0.35},
    {"NO0001", "Oslo", "Norway", "Norway", "0150", 59.91, 10.75, 60, D::Europe, -1, 22, 8, 0.35},
    {"FI0001", "Helsinki", "Finland", "Finland", "00100", 60.17, 24.94, 120, D::Europe, -2, 21, 7,
     0.38},
    {"IS0001", "Reykjavik", "Iceland", "Iceland", "101", 64.15, -21.94, 0, D::None, 2, 14, 5, 0.55},
    {"GR0001", "Athens", "Greece", "Greece", "10557", 37.98, 23.73, 120, D::Europe, 13, 33, 9,
     0.15},
    {"TR0001", "Istanbul", "Turkey", "Turkey", "34110", 41.01, 28.98, 180, D::None, 9, 28, 7, 0.30},
    {"RU0001", "Moscow", "Russia", "Russia", "101000", 55.76, 37.62, 180, D::None, -4, 24, 8, 0.38},
    {"RU0002", "Saint Petersburg", "Russia", "Russia", "190000", 59.94, 30.31, 180, D::None, -3, 23,
     7, 0.42},
    {"UA0001", "Kyiv", "Ukraine", "Ukraine", "01001", 50.45, 30.52, 120, D::Europe, -1, 25, 9,
     0.33},
    {"RO0001", "Bucharest", "Romania", "Romania", "010011", 44.43, 26.10, 120, D::Europe, 2, 29, 12,
     0.27},
    {"RS0001", "Belgrade", "Serbia", "Serbia", "11000", 44.79, 20.45, 60, D::Europe, 4, 29, 10,
     0.30},
    {"HR0001", "Zagreb", "Croatia", "Croatia", "10000", 45.81, 15.98, 60, D::Europe, 3, 27, 10,
     0.33},
    // Africa
    {"EG0001", "Cairo", "Egypt", "Egypt", "11511", 30.04, 31.24, 120, D::None, 19, 35, 12, 0.03},
    {"NG0001", "Lagos", "Nigeria", "Nigeria", "100001", 6.52, 3.38, 60, D::None, 32, 28, 6, 0.40},
    {"KE0001", "Nairobi", "Kenya", "Kenya", "00100", -1.29, 36.82, 180, D::None, 26, 22, 12, 0.30},
    {"ZA0001", "Johannesburg", "South Africa", "South Africa", "2001", -26.20, 28.05, 120, D::None,
     26, 17, 13, 0.25},
    {"ZA0002", "Cape Town", "South Africa", "South Africa", "8001", -33.92, 18.42, 120, D::None, 27,
     18, 9, 0.25},
    {"MA0001", "Casablanca", "Morocco", "Morocco", "20000", 33.57, -7.59, 60, D::None, 18, 26, 8,
     0.15},
    {"MA0002", "Marrakesh", "Morocco", "Morocco", "40000", 31.63, -8.01, 60, D::None, 18, 37, 14,
     0.10},
    {"GH0001", "Accra", "Ghana", "Ghana", "GA-100", 5.60, -0.19, 0, D::None, 31, 27, 6, 0.25},
    {"ET0001", "Addis Ababa", "Ethiopia", "Ethiopia", "1000", 9.03, 38.74, 180, D::None, 23, 20, 11,
     0.40},
    {"SN0001", "Dakar", "Senegal", "Senegal", "10200", 14.72, -17.47, 0, D::None, 25, 30, 6, 0.10},
    {"TN0001", "Tunis", "Tunisia", "Tunisia", "1000", 36.81, 10.18, 60, D::None, 16, 33, 9, 0.18},
    // Asia
    {"AE0001", "Dubai", "United Arab Emirates", "United Arab Emirates", "00000", 25.20, 55.27, 240,
     D::None, 24, 41, 10, 0.02},
    {"SA0001", "Riyadh", "Saudi Arabia", "Saudi Arabia", "11564", 24.71, 46.68, 180, D::None, 20,
     43, 14, 0.02},
    {"IL0001", "Tel Aviv", "Israel", "Israel", "61000", 32.09, 34.78, 120, D::Europe, 18, 31, 8,
     0.15},
    {"IR0001", "Tehran", "Iran", "Iran", "11369", 35.69, 51.39, 210, D::None, 8, 37, 11, 0.12},
    {"PK0001", "Karachi", "Pakistan", "Pakistan", "74000", 24.86, 67.01, 300, D::None, 26, 34, 8,
     0.05},
    {"IN0001", "Mumbai", "India", "India", "400001", 19.08, 72.88, 330, D::None, 31, 30, 7, 0.35},
    {"IN0002", "Delhi", "India", "India", "110001", 28.61, 77.21, 330, D::None, 21, 35, 10, 0.18},
    {"IN0003", "Bangalore", "India", "India", "560001", 12.97, 77.59, 330, D::None, 28, 28, 10,
     0.28},
    {"IN0004", "Kolkata", "India", "India", "700001", 22.57, 88.36, 330, D::None, 26, 32, 8, 0.30},
    {"IN0005", "Chennai", "India", "India", "600001", 13.08, 80.27, 330, D::None, 29, 35, 9, 0.22},
    {"NP0001", "Kathmandu", "Nepal", "Nepal", "44600", 27.72, 85.32, 345, D::None, 19, 29, 12,
     0.30},
    {"BD0001", "Dhaka", "Bangladesh", "Bangladesh", "1000", 23.81, 90.41, 360, D::None, 25, 32, 8,
     0.33},
    {"TH0001", "Bangkok", "Thailand", "Thailand", "10200", 13.76, 100.50, 420, D::None, 32, 33, 8,
     0.33},
    {"VN0001", "Hanoi", "Vietnam", "Vietnam", "100000", 21.03, 105.85, 420, D::None, 20, 33, 6,
     0.40},
    {"VN0002", "Ho Chi Minh City", "Vietnam", "Vietnam", "700000", 10.82, 106.63, 420, D::None, 32,
     32, 8, 0.40},
    {"SG0001", "Singapore", "Singapore", "Singapore", "018956", 1.35, 103.82, 480, D::None, 30, 31,
     7, 0.45},
    {"MY0001", "Kuala Lumpur", "Malaysia", "Malaysia", "50000", 3.14, 101.69, 480, D::None, 32, 32,
     9, 0.50},
    {"ID0001", "Jakarta", "Indonesia", "Indonesia", "10110", -6.21, 106.85, 420, D::None, 30, 32, 8,
     0.45},
    {"PH0001", "Manila", "Philippines", "Philippines", "1000", 14.60, 120.98, 480, D::None, 30, 32,
     8, 0.38},
    {"HK0001", "Hong Kong", "China", "China", "999077", 22.32, 114.17, 480, D::None, 19, 31, 5,
     0.35},
    {"CN0001", "Beijing", "China", "China", "100000", 39.90, 116.41, 480, D::None, 2, 31, 10, 0.20},
    {"CN0002", "Shanghai", "China", "China", "200000", 31.23, 121.47, 480, D::None, 8, 32, 7, 0.35},
    {"CN0003", "Guangzhou", "China", "China", "510000", 23.13, 113.26, 480, D::None, 18, 33, 7,
     0.40},
    {"CN0004", "Chengdu", "China", "China", "610000", 30.66, 104.07, 480, D::None, 10, 30, 7, 0.40},
    {"TW0001", "Taipei", "Taiwan", "Taiwan", "100", 25.03, 121.57, 480, D::None, 19, 34, 6, 0.45},
    {"KR0001", "Seoul", "South Korea", "South Korea", "04524", 37.57, 126.98, 540, D::None, 2, 29,
     8, 0.30},
    {"KR0002", "Busan", "South Korea", "South Korea", "48940", 35.18, 129.08, 540, D::None, 8, 28,
     7, 0.28},
    {"JP0001", "Tokyo", "Japan", "Japan", "100-0001", 35.68, 139.69, 540, D::None, 10, 31, 7, 0.30},
    {"JP0002", "Osaka", "Japan", "Japan", "530-0001", 34.69, 135.50, 540, D::None, 10, 33, 8, 0.30},
    {"JP0003", "Sapporo", "Japan", "Japan", "060-0001", 43.06, 141.35, 540, D::None, -1, 26, 7,
     0.40},
    {"MN0001", "Ulaanbaatar", "Mongolia", "Mongolia", "15160", 47.89, 106.91, 480, D::None, -16, 23,
     13, 0.20},
    {"KZ0001", "Almaty", "Kazakhstan", "Kazakhstan", "050000", 43.24, 76.89, 300, D::None, 0, 30,
     12, 0.25},
    {"UZ0001", "Tashkent", "Uzbekistan", "Uzbekistan", "100000", 41.30, 69.24, 300, D::None, 7, 36,
     14, 0.15},
    // Oceania
    {"AU0001", "Sydney", "NSW", "Australia", "2000", -33.87, 151.21, 600, D::Australia, 26, 17, 8,
     0.33},
    {"AU0002", "Melbourne", "VIC", "Australia", "3000", -37.81, 144.96, 600, D::Australia, 26, 14,
     10, 0.35},
    {"AU0003", "Brisbane", "QLD", "Australia", "4000", -27.47, 153.03, 600, D::None, 30, 22, 10,
     0.30},
    {"AU0004", "Perth", "WA", "Australia", "6000", -31.95, 115.86, 480, D::None, 31, 18, 11, 0.22},
    {"AU0005", "Adelaide", "SA", "Australia", "5000", -34.93, 138.60, 570, D::Australia, 29, 15, 11,
     0.25},
    {"AU0006", "Darwin", "NT", "Australia", "0800", -12.46, 130.84, 570, D::None, 32, 31, 8, 0.40},
    {"AU0007", "Hobart", "TAS", "Australia", "7000", -42.88, 147.33, 600, D::Australia, 22, 12, 9,
     0.40},
    {"NZ0001", "Auckland", "New Zealand", "New Zealand", "1010", -36.85, 174.76, 720, D::NewZealand,
     24, 14, 7, 0.40},
    {"NZ0002", "Wellington", "New Zealand", "New Zealand", "6011", -41.29, 174.78, 720,
     D::NewZealand, 20, 11, 6, 0.40},
    {"NZ0003", "Christchurch", "New Zealand", "New Zealand", "8011", -43.53, 172.64, 720,
     D::NewZealand, 22, 11, 10, 0.30},
    {"FJ0001", "Suva", "Fiji", "Fiji", "FJ-SUV", -18.14, 178.44, 720, D::None, 31, 26, 7, 0.45},
};

// Both arguments are already lowercased by the caller, so this is a plain byte search. An empty
// needle would count as found in every text, which is why SearchCities returns early on an empty
// search.
bool Contains(const std::string& haystack, const std::string& needle)
{
    return haystack.find(needle) != std::string::npos;
}

// A postal code matches a prefix of itself ("606" finds 60601) and a longer code that starts
// with it and goes on after a separator ("10001-1234").
bool PostalMatches(const std::string& postal, const std::string& wanted)
{
    // The wanted text is a prefix of the stored code. Example: postal "60601" and wanted "606"
    // match, and so does "6". A one-digit search such as "1" therefore finds every city whose code
    // begins with 1.
    if (postal.starts_with(wanted))
        return true;
    // The stored code is a prefix of the wanted text, followed by '-' or ' '. The size test comes
    // first so that wanted[postal.size()] is always in range. Example: postal "10001" and wanted
    // "10001-1234" gives size 10 > 5, a matching prefix and '-' at index 5, so it matches.
    // "100012" has '2' there, so it does not. London's "sw1a" matches "sw1a 1aa" through the
    // space.
    return wanted.size() > postal.size() && wanted.starts_with(postal) &&
           (wanted[postal.size()] == '-' || wanted[postal.size()] == ' ');
}

} // namespace

// Cities such as the three Springfields and the two Portlands share a name. Only the region in
// this text tells them apart, for example "Springfield, IL" and "Springfield, MO". For most places
// outside North America, Brazil and Australia the region is the country, giving "London, United
// Kingdom".
std::string City::DisplayName() const
{
    // The std::string conversion is required because name and ", " are both const char*. Adding
    // them directly would be pointer arithmetic, not concatenation.
    return std::string(name) + ", " + region;
}

// Returns a reference to the single const table, so callers see it in its declared order. The
// table is never modified, so element addresses stay fixed, and the City pointers handed out by
// FindCity and SearchCities point into this same storage.
const std::vector<City>& Cities()
{
    return kCities;
}

// Linear scan over the whole table. Unlike SearchCities, the id is not trimmed here, so
// surrounding spaces make the lookup fail.
const City* FindCity(std::string_view id)
{
    // Entries are checked in table order, and the first one whose id compares equal is returned.
    for (const City& city : kCities) {
        // The comparison ignores case, so "us0001" and "US0001" both find New York. It is a
        // whole-string comparison, so "US000" matches no id.
        if (EqualsIgnoreCase(city.id, id))
            return &city;
    }
    // No id matched. Callers must check for nullptr before dereferencing.
    return nullptr;
}

// Each city is tested against six conditions joined with ||. A city therefore appears at most
// once, and results keep the table's order rather than any ranking.
std::vector<const City*> SearchCities(std::string_view text)
{
    // Holds pointers into the static table, not copies, so the result stays valid as long as that
    // table does.
    std::vector<const City*> found;
    // The search text is trimmed and lowercased once, up front. Every field below goes through the
    // same ToLowerAscii before comparison, so both sides are in the same case.
    const std::string wanted = ToLowerAscii(TrimWhiteSpace(text));
    // A text that is empty or only white space returns no cities. Without this guard, Contains
    // would report an empty needle inside every field and the whole table would come back.
    if (wanted.empty())
        return found;
    // Every field is lowercased again on each call for each city. The cost of a search grows with
    // the table size and is paid in full even when an early condition already matched.
    for (const City& city : kCities) {
        // Name, region and country are substring tests, so "united" finds every city in the United
        // States, the United Kingdom and the United Arab Emirates. The DisplayName test lets
        // "springfield, mo" pick out US0038 alone, since no single field contains the comma. The
        // id test is exact equality, so "us00" finds nothing through ids. It works even though
        // wanted is lowercase, because the comparison ignores case.
        if (Contains(ToLowerAscii(city.name), wanted) ||
            Contains(ToLowerAscii(city.region), wanted) ||
            Contains(ToLowerAscii(city.country), wanted) ||
            Contains(ToLowerAscii(city.DisplayName()), wanted) ||
            PostalMatches(ToLowerAscii(city.postal), wanted) || EqualsIgnoreCase(city.id, wanted)) {
            // Stores the address of the table element itself. The loop variable is a reference
            // into kCities, so the pointer remains valid after the loop ends.
            found.push_back(&city);
        }
    }
    // May be empty. A search such as "portland" returns two entries, so callers that need a single
    // place must choose among them or fall back to FindCity.
    return found;
}

} // namespace daybrook::weatherd
